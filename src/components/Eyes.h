// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

#include "canvas/Canvas.h"
#include "components/PlacedPicture.h"

// The box of one eye relative to the face's top-left corner; the eye is the
// ellipse inscribed in it.
struct EyeBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr EyeBox() = default;
  constexpr EyeBox(int ex, int ey, int w, int h) : x(ex), y(ey), width(w), height(h) {}
  constexpr EyeBox(const QRect& r) : x(r.x()), y(r.y()), width(r.width()), height(r.height()) {}
};

// Two pupils on a face picture that turn toward a point: straight at it when
// it is on the face, back to the middle as it moves out to about one and a
// half eye-spans, and out again to full deflection 300 pixels away.
//
// Face, the pupil pictures and Target are borrowed and must outlive the
// object. LookAt and LookAhead draw into Target; the owner then brings the
// face's rectangle to the screen.
class TEyes {
 public:
  int LeftRadius = 0;
  int RightRadius = 0;
  EyeBox LeftEye;
  EyeBox RightEye;
  QPoint LeftPupil;  // pupil centres, relative to the face
  QPoint RightPupil;
  PlacedPicture* Face = nullptr;
  PlacedPicture* LeftPupilImage = nullptr;
  PlacedPicture* RightPupilImage = nullptr;
  canvas::Canvas* Target = nullptr;

  // (x, y) in the coordinates of the window that holds the face.
  void LookAt(int x, int y);
  // Both pupils at the centres of their eyes.
  void LookAhead();
  // The face, then both pupils over it, blended by their alpha.
  void Draw();
};
