// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>

#include "components/Region.h"

namespace {

Region Polygon(std::initializer_list<QPoint> vertices) {
  Region r;
  for (QPoint v : vertices) r.AddPoint(v.x(), v.y());
  return r;
}

// The hit area of the menu buttons.
const Region kMenuHexagon = Polygon({{13, 1}, {35, 1}, {47, 21}, {35, 42}, {13, 42}, {1, 21}});
// The whole-rectangle area of the type buttons, in their vertex order, but
// 100 pixels wide: wider than the 50-pixel test segment reaches.
const Region kWideRectangle = Polygon({{0, 0}, {0, 44}, {100, 44}, {100, 0}});

struct HitCase {
  const Region* region;
  int x, y;
  bool inside;
};

TEST(Region, HitTestOfTheButtonsPolygons) {
  const HitCase cases[] = {
      // Menu hexagon: well inside, near the left tip, near the top edge and
      // near the right tip are in; its vertices and the points just beyond
      // its top, bottom and right extent are out.
      {&kMenuHexagon, 24, 21, true},
      {&kMenuHexagon, 2, 21, true},
      {&kMenuHexagon, 14, 1, true},
      {&kMenuHexagon, 46, 21, true},
      {&kMenuHexagon, 1, 21, false},
      {&kMenuHexagon, 13, 1, false},
      {&kMenuHexagon, 35, 1, false},
      {&kMenuHexagon, 24, 0, false},
      {&kMenuHexagon, 24, 42, false},
      {&kMenuHexagon, 47, 21, false},
      {&kMenuHexagon, 3, 3, false},  // the corner outside the hexagon
      // Wide rectangle: only points whose 50-pixel segment reaches the right
      // edge are in; the top and left edges of the bounds count, the right
      // and bottom edges do not.
      {&kWideRectangle, 0, 20, false},
      {&kWideRectangle, 50, 20, false},
      {&kWideRectangle, 51, 20, true},
      {&kWideRectangle, 99, 20, true},
      {&kWideRectangle, 100, 20, false},
      {&kWideRectangle, 75, 0, true},
      {&kWideRectangle, 75, 43, true},
      {&kWideRectangle, 75, 44, false},
      {&kWideRectangle, -1, 20, false},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(c.region->Contains(c.x, c.y), c.inside)
        << (c.region == &kMenuHexagon ? "hexagon" : "rectangle") << " at " << c.x << "," << c.y;
}

TEST(Region, FewerThanThreeVerticesHoldNothing) {
  EXPECT_FALSE(Region().Contains(0, 0));
  EXPECT_FALSE(Polygon({{0, 0}, {40, 40}}).Contains(10, 10));
}

TEST(Region, AVertexIsNeverAddedTwice) {
  Region r = Polygon({{0, 0}, {0, 20}, {20, 20}});
  r.AddPoint(0, 20);
  EXPECT_EQ(r.size(), 3u);
}

// The bounding rectangle is kept from the first hit test until Clear, so
// vertices added without a Clear do not widen it; a copy takes it along.
TEST(Region, BoundsAreCachedUntilClearAndTravelWithCopies) {
  Region r = Polygon({{0, 0}, {0, 20}, {20, 20}, {20, 0}});
  ASSERT_TRUE(r.Contains(15, 10));
  r.AddPoint(40, 0);  // the polygon now reaches x = 40, the cached bounds do not
  EXPECT_FALSE(r.Contains(25, 2));

  Region copy;
  copy.CopyFrom(r);
  EXPECT_EQ(std::vector<QPoint>(copy), std::vector<QPoint>(r));
  EXPECT_FALSE(copy.Contains(25, 2));

  r.Clear();
  EXPECT_TRUE(r.empty());
  for (QPoint v : {QPoint(0, 0), QPoint(0, 20), QPoint(40, 20), QPoint(40, 0)}) r.AddPoint(v.x(), v.y());
  EXPECT_TRUE(r.Contains(25, 2));
  EXPECT_FALSE(copy.Contains(25, 2)) << "the copy is a value of its own";
}

// A button's whole-control area replaces whatever polygon it had, cached
// bounds included.
TEST(Region, SetRectangleReplacesThePolygonAndItsBounds) {
  Region r = kMenuHexagon;
  ASSERT_FALSE(r.Contains(3, 3));  // caches the hexagon's bounds, 47 wide
  r.SetRectangle(100, 44);
  EXPECT_EQ(std::vector<QPoint>(r), std::vector<QPoint>(kWideRectangle));
  EXPECT_TRUE(r.Contains(99, 43));
  EXPECT_FALSE(r.Contains(100, 20));
}

}  // namespace
