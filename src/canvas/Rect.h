// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace canvas {

// A pixel rectangle with exclusive right and bottom edges, the form in which
// the engine and the windows exchange areas: a cell drawn at (x, y) covers
// (x, y, x + w, y + h). (0, 0, 0, 0) is the empty rectangle.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool operator==(const Rect&) const = default;

  QRect ToQRect() const { return IsEmpty() ? QRect() : QRect(Left, Top, Width(), Height()); }
  static Rect FromQRect(const QRect& r) {
    return r.isEmpty() ? Rect{} : Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
};

// The smallest rectangle holding both; an empty one adds nothing, and two
// empty ones give the empty rectangle (0, 0, 0, 0).
constexpr Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b.IsEmpty() ? Rect{} : b;
  if (b.IsEmpty()) return a;
  return Rect{a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top,
              a.Right > b.Right ? a.Right : b.Right, a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}

}  // namespace canvas
