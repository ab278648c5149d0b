// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include "engine/GameTypes.h"

namespace engine::kit {

// Colours of the plain cell pictures: each picture is one solid colour, so a
// pixel tells which picture covered it.
inline constexpr QRgb kFilledColour = 0xFFC81E1E;
inline constexpr QRgb kEmptyColour = 0xFF28283C;
inline constexpr QRgb kDeletedColour = 0xFFFADC00;

// Plain stand-ins for the game's cell art, drawn by gravok-sim, the engine
// benchmarks and the engine tests.
struct CellPictures {
  QImage Filled;
  QImage Empty;
  QImage Deleted;

  // In the sizes the engines are laid out for: 30 x 26 for hexagonal cells,
  // 20 x 20 for square ones.
  static CellPictures For(engine::CellShape grid);
  // Of width x height logical pixels at that device pixel ratio.
  static CellPictures Make(int width, int height, qreal ratio = 1);
  static QSize CellSize(engine::CellShape grid);
};

// The pixel size of a well of that grid drawn with these pictures, as the
// engines lay it out; the canvas an engine draws on must be at least this
// large.
QSize BoardSize(engine::CellShape grid, int cols, int rows);

// Colour of the canvas under the well, which the engine captures as its
// background.
inline constexpr QRgb kCanvasColour = 0xff1c2430;

}  // namespace engine::kit
