// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kit/Autoplay.h"

#include "engine/Root.h"

namespace engine::kit {

void AutoplayPiece(GravokRoot& e, CellShape grid, std::int64_t index) {
  if (e.GameOver) e.NewGame();
  const std::int64_t turns = grid == CellShape::Hexagonal ? 6 : 4;
  e.Rotate(static_cast<int>(index % turns));
  const std::int64_t target = (index * 7) % e.Cols;
  for (int step = 0; step < e.Cols && e.PieceX != target; ++step)
    if (e.MoveSideways(e.PieceX < target ? 1 : -1) == 0) break;
  while (e.MoveDown(1) != 0) {
  }
}

}  // namespace engine::kit
