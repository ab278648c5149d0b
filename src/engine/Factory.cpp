// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Factory.h"

#include "engine/Classic.h"
#include "engine/Hex.h"

namespace engine {

// Chooses the engine class by grid, and the board size by the same test, so a board can be
// measured without an engine.
std::unique_ptr<GravokRoot> MakeEngine(const Environment& environment, canvas::Canvas& canvas,
                                       const WellSpec& spec) {
  std::unique_ptr<GravokRoot> engine;
  if (spec.Grid == CellShape::Hexagonal)
    engine = std::make_unique<GravokHex>(environment, canvas, spec);
  else
    engine = std::make_unique<GravokClassic>(environment, canvas, spec);
  // Set only after construction, so the constructor has already spawned the first piece under its
  // own four-cell defaults, even in a five-cell game.
  engine->CellCount = spec.CellCount;
  engine->KindCount = spec.KindCount;
  return engine;
}

QSize BoardSizeOf(CellShape grid, int cols, int rows, QSize cell) {
  return grid == CellShape::Hexagonal ? GravokHex::BoardSizeFor(cell, cols, rows)
                                      : GravokClassic::BoardSizeFor(cell, cols, rows);
}

}  // namespace engine
