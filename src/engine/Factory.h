// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <memory>

#include "canvas/Canvas.h"
#include "engine/Environment.h"
#include "engine/GameTypes.h"
#include "engine/Root.h"

namespace engine {

// The three pictures a well is drawn with. They belong to the caller and must
// outlive the engine; Deleted may be null (full lines are then not marked).
struct CellPictureRefs {
  const QImage* Filled;
  const QImage* Empty;
  const QImage* Deleted;
};

// Everything that tells one engine from another.
struct WellSpec {
  CellShape Grid;
  int Cols;
  int Rows;       // hexagonal: in half cells
  int CellCount;  // cells per piece
  int KindCount;  // piece kinds dealt
  CellPictureRefs Pictures;
  int OriginX = 0;  // the well's top-left corner on the canvas
  int OriginY = 0;
};

// The engine of that grid in that environment, with an empty well on canvas
// at the origin, a first piece spawned and CellCount and KindCount set from
// spec. The canvas must outlive the engine; the environment is copied.
std::unique_ptr<GravokRoot> MakeEngine(const Environment& environment, canvas::Canvas& canvas,
                                       const WellSpec& spec);

// The board in logical pixels of a well of that grid, cols by rows, of cells
// of that logical size (GravokRoot::CellSizeOf its filled picture): what the
// engine built for it gives as BoardWidth() and BoardHeight(), found without
// building one.
QSize BoardSizeOf(CellShape grid, int cols, int rows, QSize cell);

}  // namespace engine
