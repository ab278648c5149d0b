// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include "engine/GameTypes.h"

namespace sim {

// Plain stand-ins for the game's cell art, in the sizes the engines are
// laid out for: 30 x 26 for hexagonal cells, 20 x 20 for square ones. Each
// picture is one flat colour with a lighter frame, so a pixel tells which
// picture covered it.
struct CellPictures {
  QImage Filled;
  QImage Empty;
  QImage Deleted;

  static CellPictures For(engine::CellShape grid);
  static QSize CellSize(engine::CellShape grid);
};

// The pixel size of a well of that grid drawn with these pictures, as the
// engines lay it out; the canvas an engine draws on must be at least this
// large.
QSize BoardSize(engine::CellShape grid, int cols, int rows);

// Colour of the canvas under the well, which the engine captures as its
// background.
inline constexpr QRgb kCanvasColour = 0xff1c2430;

}  // namespace sim
