// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/imagebtn.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

TImageButton::TImageButton(QWidget* parent) : QWidget(parent) {
  // Where a frame is transparent the parent shows through; Qt repaints the
  // parent beneath from its back buffer, so frame changes do not flicker.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  frameWidth_ = width();
  HitRegion.edited_ = [this] { regionBounds_ = geometry(); };
  BuildDefaultRegion();
}

TImageButton::~TImageButton() = default;

int TImageButton::PictureWidth() const {
  return picture_.isNull() ? 0 : int(std::lround(picture_.deviceIndependentSize().width()));
}

int TImageButton::PictureHeight() const {
  return picture_.isNull() ? 0 : int(std::lround(picture_.deviceIndependentSize().height()));
}

void TImageButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  keyed_ = QImage();
  PictureChanged();
}

void TImageButton::PictureChanged() {
  const int width = PictureWidth();
  if (width != seenPictureWidth_) {
    SetFrameWidth(width);
    SetFirstFrame(0);
    frameIndex_ = 0;
    SetLastFrame(NumFrames() - 1);
    seenPictureWidth_ = width;
  }
  // A new height with the same width changes the frame size too.
  ApplySizeRule();
  BuildDefaultRegion();
  update();
}

void TImageButton::SetNumFrames(int n) {
  if (n > 1 && PictureWidth() > 0 && PictureHeight() > 0) {
    frameWidth_ = PictureWidth() / n;
    numFrames_ = n;
    ApplySizeRule();
  } else {
    frameWidth_ = width();
    numFrames_ = 1;
  }
  update();
}

int TImageButton::FrameWidth() const {
  if (PictureIsEmpty()) return width();
  if (frameWidth_ != 0) return frameWidth_;
  return PictureWidth() / NumFrames();
}

void TImageButton::SetFrameWidth(int w) {
  if (w != 0 && !PictureIsEmpty()) {
    frameWidth_ = std::min(w, PictureWidth());
    numFrames_ = PictureWidth() / w;  // 0 for a frame wider than the strip
    ApplySizeRule();
  } else {
    frameWidth_ = width();
    numFrames_ = 1;
  }
  update();
}

int TImageButton::FrameHeight() const {
  const int height = PictureHeight();
  return height > 0 ? height : this->height();
}

void TImageButton::SetFirstFrame(int f) {
  if (f < 0)
    firstFrame_ = 0;
  else if (f < numFrames_)
    firstFrame_ = f;
  else
    firstFrame_ = NumFrames() - 1;
}

void TImageButton::SetLastFrame(int l) {
  if (l >= numFrames_)
    lastFrame_ = NumFrames() - 1;
  else if (l < 0)
    lastFrame_ = 0;
  else
    lastFrame_ = l;
}

void TImageButton::SetFrameIndex(int i) {
  if (i == frameIndex_) return;
  frameIndex_ = std::clamp(i, 0, NumFrames() - 1);
  if (frameIndex_ == firstFrame_) Down = false;
  repaint();
}

void TImageButton::SetTransparent(bool on) {
  transparent_ = on;
  update();
}

void TImageButton::SetStretch(bool on) {
  stretch_ = on;
  ApplySizeRule();
  update();
}

// The control always has the size of one frame, unless it stretches the
// frame or has no picture to take the size from. A fixed size makes every
// resize, by us or by anyone, come out that way.
void TImageButton::ApplySizeRule() {
  if (!stretch_ && PictureWidth() > 0 && PictureHeight() > 0) {
    setFixedSize(FrameWidth(), FrameHeight());
    // A hidden widget hears of its new size only when shown; this resize is
    // ours, so it can rebuild the region now.
    BoundsChanged();
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

// The diamond inscribed in one frame.
void TImageButton::BuildDefaultRegion() {
  const int w = FrameWidth(), h = FrameHeight();
  HitRegion.Clear();
  HitRegion.AddPoint(0, h / 2);
  HitRegion.AddPoint(w / 2, h);
  HitRegion.AddPoint(w, h / 2);
  HitRegion.AddPoint(w / 2, 0);
}

// Any move or resize replaces the hit region by the default one. Qt holds
// back the move and resize events of a hidden widget until it is shown, by
// which time the owner may already have built its own polygon for the new
// place; so the region is rebuilt only when the bounds differ from those it
// was last set for.
void TImageButton::BoundsChanged() {
  if (geometry() != regionBounds_) BuildDefaultRegion();
}

void TImageButton::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  BoundsChanged();
}

void TImageButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  BoundsChanged();
}

const QImage& TImageButton::KeyedPicture() {
  if (picture_.hasAlphaChannel()) return picture_;
  if (keyed_.isNull()) {
    keyed_ = picture_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed_.pixel(0, keyed_.height() - 1);
    for (int y = 0; y < keyed_.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(keyed_.scanLine(y));
      std::replace(line, line + keyed_.width(), key, QRgb(0));
    }
  }
  return keyed_;
}

void TImageButton::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  const int fw = FrameWidth(), fh = FrameHeight();
  const qreal ratio = picture_.devicePixelRatio();
  const QRectF source((frameIndex_ % NumFrames()) * fw * ratio, 0, fw * ratio, fh * ratio);
  // Without Stretch the control has the frame's size (ApplySizeRule).
  const QRect dest = stretch_ ? rect() : QRect(0, 0, fw, fh);

  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
  if (transparent_) {
    painter.drawImage(dest, KeyedPicture(), source);
  } else {
    // Opaque: the transparent colour itself shows, as in a plain copy.
    QColor key = picture_.pixelColor(0, picture_.height() - 1);
    key.setAlpha(255);
    painter.fillRect(dest, key);
    painter.drawImage(dest, picture_, source);
  }
}

// Shows one frame of an animation and keeps it for ms milliseconds counted
// from just before it was painted.
void TImageButton::ShowFrameFor(int index, int ms) {
  const std::uint32_t start = platform::TickCount();
  SetFrameIndex(index);
  const std::uint32_t spent = platform::TickCount() - start;
  if (spent >= std::uint32_t(ms)) return;
  platform::HoldFor(std::uint32_t(ms) - spent);
}

// The release animation of a group member: back to FirstFrame.
void TImageButton::PlayBackward() {
  if (FrameInterval < 0) return;
  for (int i = frameIndex_ - 1; i >= firstFrame_; --i) ShowFrameFor(i, FrameInterval);
}
