// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "engine/GameTypes.h"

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

}  // namespace engine
