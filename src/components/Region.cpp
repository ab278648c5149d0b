// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Region.h"

#include <algorithm>
#include <cstdint>

namespace {

// In 64 bits so that no vertex or test point can overflow the arithmetic.
struct Point {
  std::int64_t x, y;
  Point(std::int64_t px, std::int64_t py) : x(px), y(py) {}
  Point(QPoint p) : x(p.x()), y(p.y()) {}
};

// Which side of the line P1P2 the point P3 lies on; a point on the line
// counts as -1, so a segment that only touches an edge's line at its end
// does not cross it.
int Orient(Point p1, Point p2, Point p3) {
  return (p2.x - p1.x) * (p3.y - p1.y) > (p2.y - p1.y) * (p3.x - p1.x) ? 1 : -1;
}

bool Crosses(Point p, Point q, Point e, Point f) {
  return Orient(p, q, e) * Orient(p, q, f) <= 0 && Orient(e, f, p) * Orient(e, f, q) <= 0;
}

}  // namespace

Region::Region(const Region& other) : std::vector<QPoint>(other), bounds_(other.bounds_) {}

Region& Region::operator=(const Region& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

void Region::AddPoint(int x, int y) {
  const QPoint p(x, y);
  if (std::find(begin(), end(), p) == end()) push_back(p);
  Edited();
}

void Region::Clear() {
  clear();
  bounds_.reset();
  Edited();
}

void Region::CopyFrom(const Region& other) {
  if (this == &other) return;
  Clear();
  std::vector<QPoint>::operator=(other);
  bounds_ = other.bounds_;
}

void Region::SetRectangle(int width, int height) {
  Clear();
  for (const QPoint p : {QPoint(0, 0), QPoint(0, height), QPoint(width, height), QPoint(width, 0)})
    AddPoint(p.x(), p.y());
}

bool Region::Contains(int x, int y) const {
  if (size() < 3) return false;
  if (!bounds_) {
    canvas::Rect b{front().x(), front().y(), front().x(), front().y()};
    for (const QPoint& v : *this) {
      b.Left = std::min(b.Left, v.x());
      b.Top = std::min(b.Top, v.y());
      b.Right = std::max(b.Right, v.x());
      b.Bottom = std::max(b.Bottom, v.y());
    }
    bounds_ = b;
  }
  if (x < bounds_->Left || x >= bounds_->Right || y < bounds_->Top || y >= bounds_->Bottom) return false;

  const Point a(x, y), b(std::int64_t(x) + 50, y);
  std::uint16_t crossings = 0;  // only its parity matters
  for (std::size_t i = 0; i < size(); ++i) {
    const QPoint& e = (*this)[i];
    const QPoint& f = (*this)[(i + 1) % size()];
    if (Crosses(a, b, e, f)) ++crossings;
  }
  return crossings % 2 == 1;
}
