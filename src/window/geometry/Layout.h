// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <array>

#include "canvas/Rect.h"

// The geometry of the hexagonal main window, computed from the sizes of the
// largest boards and of the pictures around them. Pure arithmetic, so the
// numbers can be checked without a window.

using HexagonCorners = std::array<QPoint, 6>;  // top-left, top-right, right,
                                               // bottom-right, bottom-left, left

// The flat-topped hexagon of the given width at (x0, y0). Its height follows
// from the width: height is replaced by trunc(sqrt(3) * width / 2 + 0.5).
HexagonCorners HexagonOf(int x0, int y0, int width, int& height);

struct WindowLayout {
  int Width = 0;  // client width = the hexagon's bounding box
  int Height = 0;
  HexagonCorners Corners{};
  canvas::Rect HexRect;
  QPoint CloseButton, HideButton, HelpButton;  // top-left corners
  canvas::Rect GlassRect;                      // the area reserved for the well
  QPoint Bee;                                  // top-left corner of the bee picture
  QPoint MenuAnchor;                           // the menu buttons are placed around it
};

// The honeycomb of menu buttons around WindowLayout::MenuAnchor, as the
// offsets of their top-left corners: New on top, Options and Scores, Sound
// and Pause, Drop.
inline constexpr std::array<QPoint, 6> kMenuButtonOffsets = {
    {{-24, -63}, {-60, -42}, {+12, -42}, {-60, 0}, {+12, 0}, {-24, +21}}};

// boards: the larger width and height of the two grids' wells at the
// window's size; windowButton and bee: the pictures' sizes.
WindowLayout ComputeWindowLayout(QSize boards, QSize windowButton, QSize bee);

// The same at a well size ("Size"): the window is as large as the larger of
// the two grids' wells, of cells of those logical sizes.
WindowLayout WindowLayoutAt(int size, QSize hexCell, QSize squareCell, QSize windowButton, QSize bee);

// Where a board of boardSize is centred inside area.
QPoint CentredOrigin(const canvas::Rect& area, QSize boardSize);

// The preview area: the preview board plus one cell, centred between the
// glass's right edge and the hexagon's right edge, level with the glass's
// middle.
canvas::Rect PreviewRectOf(const WindowLayout& layout, QSize previewBoard, QSize cell);

// Left edges of the four game-type buttons along the top.
std::array<int, 4> TypeButtonLefts(const WindowLayout& layout, int buttonWidth);

// Horizontal room between x and the hexagon's right edge at height y
// (1000 when the hexagon is degenerate).
int RoomAtHeight(const WindowLayout& layout, int x, int y);
