// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cmath>

#include "canvas/Rect.h"

// A picture placed on a window without being a control of its own: the
// background, the bee, the pupils and the picture strips that the buttons
// take over. The image may carry a device pixel ratio above 1 (the art is
// rendered for the screen); every size here is in logical pixels.
struct PlacedPicture {
  QImage Picture;
  int Left = 0;
  int Top = 0;

  // Rounded, because a fractional ratio (1.25, 1.5) makes the physical size
  // only approximately a multiple of the logical one.
  int Width() const {
    return Picture.isNull() ? 0 : int(std::lround(Picture.deviceIndependentSize().width()));
  }
  int Height() const {
    return Picture.isNull() ? 0 : int(std::lround(Picture.deviceIndependentSize().height()));
  }

  canvas::Rect BoundsRect() const { return {Left, Top, Left + Width(), Top + Height()}; }
};
