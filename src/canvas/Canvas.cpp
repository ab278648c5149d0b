// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace canvas {
namespace {

// Rectangles as floating-point edges: canvas rectangles may lie anywhere in
// the 32-bit range, where int widths would overflow.
struct Edges {
  double left, top, right, bottom;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

Edges ToEdges(const Rect& r, double scale) {
  return {double(r.Left) * scale, double(r.Top) * scale, double(r.Right) * scale, double(r.Bottom) * scale};
}

QRectF ToQRectF(const Edges& e) { return QRectF(e.left, e.top, e.Width(), e.Height()); }

}  // namespace

// The painter one operation draws with, set to the canvas's clip and the
// operation's composition mode. Inside a batch it is the batch's painter,
// begun on first use; otherwise a painter of its own that ends with the pass.
class Canvas::Pass {
 public:
  // clipped false: the operation is drawn without the canvas's clip.
  Pass(Canvas& canvas, QPainter::CompositionMode mode, bool clipped = true) {
    if (canvas.batchDepth_ > 0) {
      if (!canvas.batchPainter_) {
        canvas.batchPainter_ = std::make_unique<QPainter>(canvas.target_);
        canvas.painterClipped_ = false;
        canvas.clipChanged_ = true;
      }
      painter_ = canvas.batchPainter_.get();
    } else {
      own_.emplace(canvas.target_);
      painter_ = &*own_;
      canvas.painterClipped_ = false;
      canvas.clipChanged_ = true;
    }
    if (!painter_->isActive()) {
      painter_ = nullptr;
      return;
    }
    if (canvas.clip_ && clipped) {
      if (!canvas.painterClipped_ || canvas.clipChanged_) {
        // After setClipping(false), Qt 6.4's raster engine takes the next
        // region of more than one rectangle (a hexagon) without switching
        // the clip back on, and the operation would cover its whole
        // rectangle: switch it on first.
        if (!canvas.painterClipped_) painter_->setClipping(true);
        painter_->setClipRegion(canvas.clipRegion_);
      }
      canvas.painterClipped_ = true;
      canvas.clipChanged_ = false;
    } else if (canvas.painterClipped_) {
      painter_->setClipping(false);
      canvas.painterClipped_ = false;
    }
    if (painter_->compositionMode() != mode) painter_->setCompositionMode(mode);
  }

  // Null when the image cannot be painted on.
  QPainter* operator->() const { return painter_; }
  explicit operator bool() const { return painter_ != nullptr; }

 private:
  std::optional<QPainter> own_;
  QPainter* painter_ = nullptr;
};

Canvas::Canvas(QImage& target) : target_(&target) {}
Canvas::~Canvas() = default;

Canvas::Batch::Batch(Canvas& canvas) : canvas_(canvas) { ++canvas_.batchDepth_; }

Canvas::Batch::~Batch() {
  if (--canvas_.batchDepth_ == 0) canvas_.batchPainter_.reset();
}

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
  const double sx = to.Width() / from.Width();
  const double sy = to.Height() / from.Height();
  const Edges target{to.left + (trimmed.left - from.left) * sx, to.top + (trimmed.top - from.top) * sy,
                     to.left + (trimmed.right - from.left) * sx, to.top + (trimmed.bottom - from.top) * sy};

  if (clip_ && sx == 1 && sy == 1 && ratio == 1) {
    const QRect place(QPoint(int(target.left), int(target.top)),
                      QPoint(int(target.right) - 1, int(target.bottom) - 1));
    if (place.left() == target.left && place.top() == target.top &&
        CopyClippedRows(place, source, QPoint(int(trimmed.left), int(trimmed.top))))
      return;
  }
  const Pass painter(*this, QPainter::CompositionMode_Source);
  if (painter) painter->drawImage(ToQRectF(target), source, ToQRectF(trimmed));
}

// A plain copy of 32-bit pixels between images of one format at one pixel
// per logical pixel is a copy of the rows inside the clip. So is a copy from
// an opaque image onto a see-through one (the engines' background onto the
// buffer of a window with an alpha channel): an RGB32 pixel, 0xffRRGGBB, is
// the same opaque pixel premultiplied. False when that does not apply and the
// painter must do it.
bool Canvas::CopyClippedRows(const QRect& dest, const QImage& source, QPoint sourceTopLeft) {
  QImage& image = *target_;
  const QImage::Format format = image.format();
  const bool sameLayout = source.format() == format || (source.format() == QImage::Format_RGB32 &&
                                                        format == QImage::Format_ARGB32_Premultiplied);
  if (image.devicePixelRatio() != 1 || !sameLayout || !image.isDetached() ||
      (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
    return false;
  const QPoint offset = sourceTopLeft - dest.topLeft();
  for (const QRect& r : clipRegion_.intersected(dest.intersected(image.rect()))) {
    const auto bytes = static_cast<std::size_t>(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const uchar* from = source.constScanLine(y + offset.y()) + qsizetype(r.left() + offset.x()) * 4;
      std::memcpy(image.scanLine(y) + qsizetype(r.left()) * 4, from, bytes);
    }
  }
  return true;
}

void Canvas::Draw(int x, int y, const QImage& picture) {
  if (picture.isNull() || target_->isNull()) return;
  if (clip_) {
    if (const QImage* masked = MaskedPicture(x, y, picture)) {
      const Pass painter(*this, QPainter::CompositionMode_SourceOver, false);
      if (painter) painter->drawImage(QPointF(x, y), *masked);
      return;
    }
  }
  const Pass painter(*this, QPainter::CompositionMode_SourceOver);
  if (painter) painter->drawImage(QPointF(x, y), picture);
}

// The picture with its pixels outside the clip (placed at x, y) made
// transparent, so that blending it unclipped blends the same pixels inside
// the clip and leaves the others alone. Null where that does not hold
// exactly (other formats or pixel ratios).
const QImage* Canvas::MaskedPicture(int x, int y, const QImage& picture) {
  if (picture.format() != QImage::Format_ARGB32_Premultiplied || picture.devicePixelRatio() != 1 ||
      target_->devicePixelRatio() != 1)
    return nullptr;
  const QPolygon relative = clip_->translated(-x, -y);
  for (const Masked& m : masked_)
    if (m.PictureKey == picture.cacheKey() && m.Clip == relative) return &m.Image;

  QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setClipRegion(clipRegion_.translated(-x, -y));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), picture);
  }
  // A few pictures share a few shapes; an unbounded list would only grow
  // when pictures are replaced.
  constexpr std::size_t kKept = 8;
  if (masked_.size() >= kKept) masked_.erase(masked_.begin());
  masked_.push_back({picture.cacheKey(), relative, std::move(image)});
  return &masked_.back().Image;
}

void Canvas::SetClipPolygon(const QPolygon& polygon) {
  clip_ = polygon;
  clipChanged_ = true;
  if (!shape_.isEmpty() && shape_.size() == polygon.size()) {
    const QPoint offset = polygon.first() - shape_.first();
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
  clip_.reset();
  clipRegion_ = QRegion();
  clipChanged_ = true;
}

}  // namespace canvas
