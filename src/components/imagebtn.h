// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "components/Region.h"

class QMouseEvent;

// A picture button: its picture is a strip of equally wide frames side by
// side, of which it shows one. Pressing plays the frames forward to
// LastFrame, releasing plays them back to FirstFrame; in toggle mode a click
// leaves it down until the next click; buttons of one parent that share a
// non-zero Group release each other like radio buttons. Mouse input counts
// only inside HitRegion; outside it goes on to the sibling beneath.
//
// Animations block: each frame stays on screen for FrameInterval
// milliseconds of platform::TickCount() (platform::HoldFor) and no other
// input is processed meanwhile, so a click handler always runs after the
// press animation.
//
// Sizes are in logical pixels; a picture with a device pixel ratio above 1
// is painted from its physical pixels. Where the picture has no alpha
// channel, the colour of its bottom-left pixel is the transparent colour.
class TImageButton : public QWidget {
  Q_OBJECT

 public:
  using ClickHandler = std::function<void(TImageButton& sender)>;
  using MouseHandler = std::function<void(TImageButton& sender, QMouseEvent& event)>;

  explicit TImageButton(QWidget* parent);
  ~TImageButton() override;

  // Copies the picture. A picture of another width than the previous one
  // resets the frames to one frame spanning the strip, so set NumFrames,
  // FirstFrame and LastFrame after the picture.
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);

  int NumFrames() const { return numFrames_ > 0 ? numFrames_ : 1; }
  void SetNumFrames(int n);
  int FrameWidth() const;
  void SetFrameWidth(int w);
  int FrameHeight() const;
  int FirstFrame() const { return firstFrame_; }
  void SetFirstFrame(int f);
  int LastFrame() const { return lastFrame_; }
  void SetLastFrame(int l);
  int FrameIndex() const { return frameIndex_; }
  // Shows frame i (limited to the strip) at once; showing FirstFrame clears
  // Down.
  void SetFrameIndex(int i);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  // The frame covers the whole control instead of fixing its size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);

  bool Animating() const { return animating_; }

  // A left press and release at the centre, through the normal mouse
  // handling (hit region, animations, click). Ignored while animating.
  void SimulateClick();

  int FrameInterval = 50;  // ms per animation frame; negative: no animations
  bool ToggleMode = false;
  int Group = 0;
  bool Down = false;
  // Rebuilt as the diamond inscribed in one frame whenever the picture or
  // the control's bounds change: build a custom one after the last move.
  Region HitRegion;

  ClickHandler OnClick;
  // Either handler, when set, replaces the built-in press or release
  // handling for the left button.
  MouseHandler OnMouseDown;
  MouseHandler OnMouseUp;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int PictureWidth() const;
  int PictureHeight() const;
  bool PictureIsEmpty() const { return PictureWidth() == 0; }
  void PictureChanged();
  void ApplySizeRule();
  void BuildDefaultRegion();
  void BoundsChanged();
  const QImage& KeyedPicture();

  // Mouse handling (imagebtn_mouse.cpp).
  bool RouteOutside(QEvent* event);
  QWidget* SiblingBeneath(QPoint pointInParent) const;
  void Forward(QEvent* event, QWidget* target);
  void Press(QMouseEvent& event, bool secondOfDouble);
  void Click();
  void ShowFrameFor(int index, int ms);
  void PlayBackward();

  QImage picture_;
  QImage keyed_;  // picture_ with its colour key turned transparent, on demand
  int numFrames_ = 1;
  int frameWidth_ = 0;
  int firstFrame_ = 0;
  int lastFrame_ = 0;
  int frameIndex_ = 0;
  int seenPictureWidth_ = 0;
  bool transparent_ = true;
  bool stretch_ = false;

  bool animating_ = false;
  bool pressedHere_ = false;
  bool doublePress_ = false;
  bool clicked_ = false;
  bool capture_ = false;           // between a left press taken here and its release
  bool clickArmed_ = false;        // a single left press here may still become a click
  QPointer<QWidget> forwardedTo_;  // took the last press; gets the rest of it
  QRect regionBounds_;             // geometry at the last change of HitRegion
};
