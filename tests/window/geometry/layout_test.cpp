// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "window/geometry/Layout.h"

namespace {

struct WindowCase {
  const char* name;
  QSize boards;
  int width, height;
  HexagonCorners corners;
  canvas::Rect glass;
  int closeLeft, hideLeft, helpLeft;
  QPoint bee, anchor;
  std::array<int, 4> typeLefts;
};

// clang-format off
const WindowCase kWindows[] = {
    {"standard", {210, 416}, 576, 499,
     {{{144, 0}, {432, 0}, {576, 249}, {432, 499}, {144, 499}, {0, 249}}},
     {183, 49, 394, 466}, 416, 395, 374, {400, 204}, {85, 249}, {146, 167, 188, 209}},
    {"large", {300, 600}, 830, 719,
     {{{207, 0}, {622, 0}, {830, 359}, {622, 719}, {207, 719}, {0, 359}}},
     {265, 67, 566, 668}, 606, 585, 564, {613, 314}, {85, 359}, {209, 230, 251, 272}},
};
// clang-format on

TEST(WindowLayout, MatchesTheTablesForBothWindowSizes) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(c.name);
    const WindowLayout l = ComputeWindowLayout(c.boards, QSize(16, 16), QSize(150, 106));
    EXPECT_EQ(l.Width, c.width);
    EXPECT_EQ(l.Height, c.height);
    EXPECT_EQ(l.Corners, c.corners);
    EXPECT_EQ(l.HexRect, (canvas::Rect{0, 0, c.width, c.height}));
    EXPECT_EQ(l.CloseButton, QPoint(c.closeLeft, 16));
    EXPECT_EQ(l.HideButton, QPoint(c.hideLeft, 16));
    EXPECT_EQ(l.HelpButton, QPoint(c.helpLeft, 16));
    EXPECT_EQ(l.GlassRect, c.glass);
    EXPECT_EQ(l.Bee, c.bee);
    EXPECT_EQ(l.MenuAnchor, c.anchor);
    EXPECT_EQ(TypeButtonLefts(l, 19), c.typeLefts);
  }
}

// The boards of each grid and size land where the tables put them.
TEST(WindowLayout, WellOriginsAreCentredInTheGlass) {
  struct Case {
    QSize windowBoards, board;
    QPoint origin;
  } cases[] = {
      {{210, 416}, {165, 416}, {206, 49}},  // hexagonal Small
      {{210, 416}, {210, 416}, {183, 49}},  // hexagonal Standard
      {{300, 600}, {300, 598}, {265, 68}},  // hexagonal Large
      {{210, 416}, {160, 400}, {208, 57}},  // square Small
      {{210, 416}, {200, 400}, {188, 57}},  // square Standard
      {{300, 600}, {280, 600}, {275, 67}},  // square Large
  };
  for (const Case& c : cases) {
    const WindowLayout l = ComputeWindowLayout(c.windowBoards, QSize(16, 16), QSize(150, 106));
    EXPECT_EQ(CentredOrigin(l.GlassRect, c.board), c.origin);
  }
}

TEST(WindowLayout, PreviewRectsForEveryGameType) {
  struct Case {
    QSize previewBoard, cell;
    canvas::Rect standard, large;
  } cases[] = {
      {{187, 104}, {30, 26}, {377, 192, 594, 322}, {589, 302, 806, 432}},
      {{210, 130}, {30, 26}, {365, 179, 605, 335}, {578, 289, 818, 445}},
      {{140, 140}, {20, 20}, {405, 177, 565, 337}, {618, 287, 778, 447}},
      {{160, 160}, {20, 20}, {395, 167, 575, 347}, {608, 277, 788, 457}},
  };
  const WindowLayout standard = ComputeWindowLayout({210, 416}, {16, 16}, {150, 106});
  const WindowLayout large = ComputeWindowLayout({300, 600}, {16, 16}, {150, 106});
  for (const Case& c : cases) {
    EXPECT_EQ(PreviewRectOf(standard, c.previewBoard, c.cell), c.standard);
    EXPECT_EQ(PreviewRectOf(large, c.previewBoard, c.cell), c.large);
  }
}

TEST(WindowLayout, RoomAtHeightNarrowsTowardsTheCorners) {
  const WindowLayout l = ComputeWindowLayout({210, 416}, {16, 16}, {150, 106});
  // At the middle height the right corner is reached: 576 - 394.
  EXPECT_EQ(RoomAtHeight(l, 394, 249), 182);
  // About 100 px above or below it the slanted edge is some 58 px further
  // in; the distance is measured from the half-pixel middle (249.5).
  EXPECT_EQ(RoomAtHeight(l, 394, 149), 124);  // 100.5 x 0.5783
  EXPECT_EQ(RoomAtHeight(l, 394, 349), 125);  //  99.5 x 0.5783
  // A flat hexagon has no slope to follow.
  WindowLayout flat = l;
  flat.Corners[2].setY(flat.Corners[1].y());
  EXPECT_EQ(RoomAtHeight(flat, 394, 100), 1000);
}

}  // namespace
