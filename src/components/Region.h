// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <functional>
#include <optional>
#include <vector>

#include "canvas/Rect.h"

// A polygon given by its vertices in order, the last one joined back to the
// first: the hit area of a picture button, in the button's own coordinates.
//
// The bounding rectangle is worked out at the first hit test after a Clear
// and kept until the next Clear, so most pointer moves cost one rectangle
// test. Adding vertices does not refresh it: Clear before building a new
// polygon.
class Region : public std::vector<QPoint> {
 public:
  Region() = default;
  // A copy takes the vertices and the cached rectangle, not the link to the
  // button that owns the original.
  Region(const Region& other);
  Region& operator=(const Region& other);

  // Appends (x, y) unless that vertex is already present.
  void AddPoint(int x, int y);
  void Clear();
  // Clears this region, then takes the other's vertices and cached rectangle.
  void CopyFrom(const Region& other);
  // Clears this region, then makes it the rectangle from (0, 0) to (width,
  // height): a whole control of that size, edges as for Contains.
  void SetRectangle(int width, int height);

  // Inside when a 50-pixel horizontal segment starting at the point crosses
  // an odd number of edges, within the bounding rectangle (left and top edges
  // in, right and bottom edges out). The segment is not a ray: a polygon must
  // not reach more than 50 pixels right of any point inside it.
  bool Contains(int x, int y) const;

 private:
  friend class TImageButton;

  void Edited() const {
    if (edited_) edited_();
  }

  mutable std::optional<canvas::Rect> bounds_;
  // Lets the owning button note that its owner has set the polygon (see
  // TImageButton::BoundsChanged).
  std::function<void()> edited_;
};
