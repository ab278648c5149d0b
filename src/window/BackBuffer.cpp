// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BackBuffer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <utility>

#include "pictures/Pictures.h"

namespace {

constexpr int kPlateEdge = 2;  // the plate's lit rim, outside the board

// The colour of the rim's rings grows by 9 in green and blue per ring, as a
// packed 0x00BBGGRR value whose carries are not prevented.
QColor AddToColour(QColor c, std::uint32_t add) {
  std::uint32_t packed = static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                         (static_cast<std::uint32_t>(c.blue()) << 16);
  packed += add;
  return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

QPolygon PolygonOf(const HexagonCorners& corners) {
  QPolygon polygon;
  for (const QPoint& p : corners) polygon << p;
  return polygon;
}

}  // namespace

QRegion HexagonRegion(const HexagonCorners& corners) { return QRegion(PolygonOf(corners), Qt::WindingFill); }

BackBuffer::BackBuffer(QWidget& window) : window_(window) {
  pauseFont_ = QFont(QStringLiteral("Arial"));
  pauseFont_.setPixelSize(16);
  pauseFont_.setBold(true);
}

// The background is not kept apart: the boards and the bee take their parts
// of it from the buffer, and nothing else needs it until the next time the
// whole window is drawn afresh.
void BackBuffer::PaintBackground(const WindowLayout& layout) {
  // The honeycomb is opaque (its picture tests hold it so): its pixels serve
  // as an opaque window's buffer as they are, without a copy.
  const QSize size(layout.Width, layout.Height);
  const qreal dpr = window_.devicePixelRatioF();
  const bool seeThrough = window_.testAttribute(Qt::WA_TranslucentBackground);
  QImage background = pictures::RenderPicture(QStringLiteral("BkGround"), size, dpr);
  if (background.isNull()) {  // a damaged build: black, but a buffer all the same
    background = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    background.setDevicePixelRatio(dpr);
    background.fill(Qt::black);
  }
  if (!seeThrough) background.reinterpretAsFormat(QImage::Format_RGB32);
  image_ = std::move(background);
  pauseTextRect_ = {};
  pauseUnder_ = QImage();
  if (seeThrough) {
    // The corners outside the hexagon: the desktop shows through them.
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setClipRegion(QRegion(0, 0, layout.Width, layout.Height).subtracted(HexagonRegion(layout.Corners)));
    p.fillRect(QRect(0, 0, layout.Width, layout.Height), Qt::transparent);
  }
}

canvas::Rect BackBuffer::PlateBounds(const canvas::Rect& board) {
  return {board.Left - kPlateEdge, board.Top - kPlateEdge, board.Right + kPlateEdge,
          board.Bottom + kPlateEdge};
}

// The plate frames the board exactly, in every size and grid: the thin gaps
// between hexagonal cells read as their rims on it. Its rim runs from shadow
// at the top left to light at the bottom right; the rounded corners keep the
// pixel at the glass's top-left corner on the plain honeycomb, where the
// window's rim takes its colour from.
void BackBuffer::DrawGlassPlate(const QRect& board) {
  QPainter p(&image_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF outer = QRectF(board).adjusted(-kPlateEdge, -kPlateEdge, kPlateEdge, kPlateEdge);
  QLinearGradient rim(outer.topLeft(), outer.bottomRight());
  rim.setColorAt(0, QColor(0x5a, 0x30, 0x05, 178));
  rim.setColorAt(0.5, QColor(0x8a, 0x53, 0x12, 128));
  rim.setColorAt(1, QColor(0xff, 0xf0, 0xc0, 204));
  p.setBrush(rim);
  p.drawRoundedRect(outer, 12, 12);
  p.setBrush(QColor(0x30, 0x1c, 0x06));
  p.drawRoundedRect(QRectF(board), 6, 6);
}

void BackBuffer::DrawBorderRings(const WindowLayout& layout) {
  const qreal dpr = image_.devicePixelRatio();
  QColor brush = image_.pixelColor(QPoint(layout.GlassRect.Left, layout.GlassRect.Top) * dpr);
  QRegion outer(PolygonOf(layout.Corners), Qt::OddEvenFill);

  // Each ring's inner edge lies d pixels inside the hexagon's edges: the
  // offset (d / sqrt 3, d) of the top-left corner, turned by a sixth of a
  // turn for each next corner.
  constexpr float kSixth = 1.0471976f;
  const double cosA = std::cos(static_cast<double>(kSixth));
  const double sinA = std::sin(static_cast<double>(kSixth));

  QPainter painter(&image_);
  for (int d = 1; d <= 9; d += 2) {
    float x = static_cast<float>(d / std::sqrt(3.0));
    float y = static_cast<float>(d);
    QPolygon innerPolygon;
    innerPolygon << layout.Corners[0] + QPoint(static_cast<int>(x), static_cast<int>(y));
    for (std::size_t i = 1; i < layout.Corners.size(); ++i) {
      const float nx = static_cast<float>(x * cosA - y * sinA);
      const float ny = static_cast<float>(x * sinA + y * cosA);
      x = nx;
      y = ny;
      innerPolygon << layout.Corners[i] + QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    const QRegion inner(innerPolygon, Qt::OddEvenFill);
    brush = AddToColour(brush, 0x090900);
    // Rectangle by rectangle: the pixels a clip to the ring would let
    // through, at any pixel ratio, without the span tables a clip builds.
    for (const QRect& r : outer.subtracted(inner)) painter.fillRect(r, brush);
    outer = inner;
  }
  ringColour_ = brush;
}

// A text wider than the board reaches past it onto the plate and the
// honeycomb, which redrawing the well does not cover: what it covered is
// kept and put back.
void BackBuffer::RemovePauseText() {
  if (!pauseTextRect_.IsEmpty()) {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(pauseTextRect_.ToQRect().topLeft(), pauseUnder_);
  }
  pauseUnder_ = QImage();
  pauseTextRect_ = {};
}

void BackBuffer::ShowPauseText(const QString& text, const canvas::Rect& glass, int maxWidth) {
  RemovePauseText();
  QFont font = pauseFont_;
  for (int px = 16; px > 8; --px) {
    font.setPixelSize(px);
    if (QFontMetrics(font).horizontalAdvance(text) + 8 <= maxWidth) break;
  }
  const QFontMetrics metrics(font);
  const int tw = metrics.horizontalAdvance(text);
  const int th = metrics.height();
  const canvas::Rect& g = glass;
  pauseTextRect_ = {g.Left + (g.Width() - tw) / 2, g.Top + (g.Height() - th) / 2,
                    g.Left + (g.Width() + tw) / 2, g.Top + (g.Height() + th) / 2};
  const qreal dpr = image_.devicePixelRatio();
  const QRect r = pauseTextRect_.ToQRect();
  pauseUnder_ = image_.copy(QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect());
  QPainter p(&image_);
  p.setFont(font);
  p.fillRect(r, ringColour_);
  p.setPen(QColor(0x80, 0, 0));
  p.drawText(r, Qt::AlignCenter, text);
  p.end();
  CopyToScreen(pauseTextRect_);
}

void BackBuffer::CopyToScreen(const canvas::Rect& r) {
  if (r.IsEmpty()) return;
  if (VisibleOnScreen())
    window_.repaint(r.ToQRect());
  else
    window_.update(r.ToQRect());
}

void BackBuffer::Invalidate(const canvas::Rect& r) {
  if (!r.IsEmpty()) window_.update(r.ToQRect());
}

void BackBuffer::PaintInvalidNow() { QCoreApplication::sendPostedEvents(&window_, QEvent::UpdateRequest); }

bool BackBuffer::VisibleOnScreen() const { return window_.isVisible() && !window_.isMinimized(); }

void BackBuffer::Paint(QPaintEvent& event) {
  QPainter p(&window_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal dpr = image_.devicePixelRatio();
  for (const QRect& r : event.region()) {
    const QRect source(r.topLeft() * dpr, r.size() * dpr);
    p.drawImage(r, image_, source);
  }
}
