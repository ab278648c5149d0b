// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/geometry/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Factory.h"
#include "engine/GameTypes.h"

namespace {

// Extended precision with double constants: 1.2 is the double nearest 1.2,
// the product is taken in long double (for the large window 1.2 x 600 stays
// just below 720, so the window is 719 pixels high). The window's size is
// part of the layout every test and screenshot pins, so the arithmetic is
// fixed.
int TruncLD(long double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

// The corners run clockwise from the top left, and callers index them by that order. Halving the
// width in integers drops a pixel of an odd width: 831 gives e = 415, so the right corner lands at
// x0 + 830. A width of 830 gives 415 * sqrt(3) + 0.5 = 719.3, so height becomes 719.
HexagonCorners HexagonOf(int x0, int y0, int width, int& height) {
  const int e = width / 2;
  height = TruncLD(std::sqrt(3.0L) * e + 0.5L);
  return {{{x0 + e / 2, y0},
           {x0 + (3 * e) / 2, y0},
           {x0 + 2 * e, y0 + height / 2},
           {x0 + (3 * e) / 2, y0 + height},
           {x0 + e / 2, y0 + height},
           {x0, y0 + height / 2}}};
}

WindowLayout ComputeWindowLayout(QSize boards, QSize windowButton, QSize bee) {
  WindowLayout l;
  const int height = TruncLD(static_cast<long double>(1.2) * boards.height());
  const int width = TruncLD(2.0L * height / std::sqrt(3.0L) + 0.5L);

  l.Width = width;
  l.Height = height;
  // HexagonOf writes the height back through its reference, so l.Height is from here on the one
  // that fits the truncated width. Whatever needs the window's height has to read it after this
  // call.
  l.Corners = HexagonOf(0, 0, width, l.Height);
  l.HexRect = {l.Corners[5].x(), l.Corners[0].y(), l.Corners[2].x(), l.Corners[4].y()};

  const QPoint topRight = l.Corners[1];
  l.CloseButton = {topRight.x() - windowButton.width(), topRight.y() + windowButton.height()};
  l.HideButton = {static_cast<int>(l.CloseButton.x() - 1.3 * windowButton.width()), l.CloseButton.y()};
  l.HelpButton = {static_cast<int>(l.HideButton.x() - 1.3 * windowButton.width()), l.CloseButton.y()};

  const int cx = l.HexRect.Left + l.HexRect.Width() / 2;
  // Adding the button's height before halving pushes the well down by half a button from the
  // hexagon's middle.
  const int cy = l.HexRect.Top + (l.HexRect.Height() + windowButton.height()) / 2;
  const int hw = boards.width() / 2;
  const int hh = boards.height() / 2;
  // The extra 1 makes up for the pixel that halving drops from an odd size: a board 601 wide has
  // hw = 300 and still gets 601 pixels. An even size has one pixel to spare.
  l.GlassRect = {cx - hw, cy - hh, cx + hw + 1, cy + hh + 1};

  // Centred between the glass and the window's right edge, then moved 10 pixels left: with Width
  // 830, the glass ending at 700 and a bee 90 wide, x is (1530 - 90) / 2 - 10 = 710.
  l.Bee = {(l.Width + l.GlassRect.Right - bee.width()) / 2 - 10,
           l.GlassRect.Top + l.GlassRect.Height() / 2 - bee.height() / 2};
  l.MenuAnchor = {l.HexRect.Left + 85, l.HexRect.Top + l.HexRect.Height() / 2};
  return l;
}

WindowLayout WindowLayoutAt(int size, QSize hexCell, QSize squareCell, QSize windowButton, QSize bee) {
  // Sizes below 1 count as 1, for both grids.
  const int k = std::max(1, size);
  const auto board = [k](engine::CellShape grid, QSize cell) {
    const engine::WellSize well = engine::WellSizeOf(grid, k);
    return engine::BoardSizeOf(grid, well.Cols, well.Rows, cell);
  };
  // expandedTo takes the larger width and the larger height separately, so the result may join one
  // grid's width to the other's height.
  const QSize boards =
      board(engine::CellShape::Hexagonal, hexCell).expandedTo(board(engine::CellShape::Square, squareCell));
  return ComputeWindowLayout(boards, windowButton, bee);
}

QPoint CentredOrigin(const canvas::Rect& area, QSize boardSize) {
  // A board larger than the area gets an origin outside it: 120 in an area of 100 starts 10 before
  // its edge.
  return {area.Left + (area.Width() - boardSize.width()) / 2,
          area.Top + (area.Height() - boardSize.height()) / 2};
}

canvas::Rect PreviewRectOf(const WindowLayout& layout, QSize previewBoard, QSize cell) {
  const int w = previewBoard.width() + cell.width();
  const int h = previewBoard.height() + cell.height();
  const canvas::Rect& g = layout.GlassRect;
  const int dx = g.Right + (layout.HexRect.Right - g.Right - w) / 2;
  const int dy = g.Top + g.Height() / 2 - h / 2;
  return {dx, dy, dx + w, dy + h};
}

std::array<int, 4> TypeButtonLefts(const WindowLayout& layout, int buttonWidth) {
  std::array<int, 4> lefts{};
  lefts[0] = layout.Width / 4 + 2;
  for (std::size_t i = 1; i < lefts.size(); ++i) lefts[i] = lefts[i - 1] + buttonWidth + 2;
  return lefts;
}

int RoomAtHeight(const WindowLayout& layout, int x, int y) {
  const QPoint topRight = layout.Corners[1];
  const QPoint right = layout.Corners[2];
  const int rise = right.y() - topRight.y();
  // A default WindowLayout has all its corners at zero, and the slope below would divide by zero.
  if (rise == 0) return 1000;
  // The slope stays in single precision; the rest follows in double.
  const float slope = static_cast<float>(right.x() - topRight.x()) / static_cast<float>(rise);
  const double fromMiddle = layout.HexRect.Top + 0.5 * layout.HexRect.Height() - y;
  const double inset = std::trunc(fromMiddle * slope);
  // Checked before the cast, because converting a double that does not fit an int is undefined.
  if (!std::isfinite(inset) || std::fabs(inset) > 1e9) return 1000;
  // The edge recedes equally above and below the middle, hence the absolute value. With corners
  // (622, 0) and (830, 359) and a hexagon 719 high, y = 100 is 259.5 above the middle and the
  // inset is 150, so x = 600 leaves 80. The result is negative when x lies beyond the edge.
  return layout.HexRect.Right - x - std::abs(static_cast<int>(inset));
}
