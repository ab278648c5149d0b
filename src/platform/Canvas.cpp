/*
 * Paints pictures onto the target image, either part of one stretched into a rectangle or a whole
 * one at a point. Each call opens its own painter, so the clip is kept here and applied anew every
 * time. Setting a clip polygon builds its region once and shifts that region for as long as the
 * same shape merely moves.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

// Rectangles as floating-point edges: canvas rectangles may lie anywhere in
// the 32-bit range, where int widths would overflow.
struct Edges {
  double left, top, right, bottom;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

Edges ToEdges(const Rect& r, double scale) {
  return {double(r.Left) * scale, double(r.Top) * scale, double(r.Right) * scale,
          double(r.Bottom) * scale};
}

QRectF ToQRectF(const Edges& e) { return QRectF(e.left, e.top, e.Width(), e.Height()); }

}  // namespace

void Canvas::CopyRect(const Rect& dest, const QImage& source, const Rect& sourceRect) {
  if (dest.IsEmpty() || sourceRect.IsEmpty() || source.isNull() || target_->isNull()) return;

  // Trim the source to the picture (in its pixels) and trim the destination
  // by the same share, so nothing beyond the source's edge is copied.
  const double ratio = source.devicePixelRatio();
  const Edges from = ToEdges(sourceRect, ratio);
  const Edges to = ToEdges(dest, 1.0);
  const Edges trimmed{std::max(from.left, 0.0), std::max(from.top, 0.0),
                      std::min(from.right, double(source.width())),
                      std::min(from.bottom, double(source.height()))};
  if (trimmed.Width() <= 0 || trimmed.Height() <= 0) return;
  // The scale comes from the untrimmed rectangles, so trimming does not change the stretch. At
  // ratio 1, source columns 0 to 20 of a picture 10 wide, sent to 100 to 140, give sx 2 and fill
  // only 100 to 120.
  const double sx = to.Width() / from.Width();
  const double sy = to.Height() / from.Height();
  const Edges target{to.left + (trimmed.left - from.left) * sx, to.top + (trimmed.top - from.top) * sy,
                     to.left + (trimmed.right - from.left) * sx,
                     to.top + (trimmed.bottom - from.top) * sy};

  QPainter painter(target_);
  if (!painter.isActive()) return;
  if (clip_) painter.setClipRegion(clipRegion_);
  // Replaces the target's pixels, alpha included, where Draw blends over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(ToQRectF(target), source, ToQRectF(trimmed));
}

void Canvas::Draw(int x, int y, const QImage& picture) {
  if (picture.isNull() || target_->isNull()) return;
  QPainter painter(target_);
  if (!painter.isActive()) return;
  if (clip_) painter.setClipRegion(clipRegion_);
  painter.drawImage(QPointF(x, y), picture);
}

void Canvas::SetClipPolygon(const QPolygon& polygon) {
  clip_ = polygon;
  if (!shape_.isEmpty() && shape_.size() == polygon.size()) {
    const QPoint offset = polygon.first() - shape_.first();
    // Equal only if every point moved by the same offset. shape_ and shapeRegion_ stay as first
    // built, so offsets are measured from that pair and not from the last position.
    if (shape_.translated(offset) == polygon) {
      clipRegion_ = shapeRegion_.translated(offset);
      return;
    }
  }
  shape_ = polygon;
  shapeRegion_ = QRegion(polygon, Qt::WindingFill);
  clipRegion_ = shapeRegion_;
}

void Canvas::RemoveClip() {
  // shape_ and shapeRegion_ are kept, so the same polygon set again needs no new region.
  clip_.reset();
  clipRegion_ = QRegion();
}

}  // namespace platform
