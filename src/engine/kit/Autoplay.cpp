// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kit/Autoplay.h"

#include "engine/Root.h"

namespace engine::kit {
namespace {

// The engine's own calls.
class DirectMoves final : public AutoplayMoves {
 public:
  explicit DirectMoves(GravokRoot& engine) : engine_(engine) {}
  void NewGame() override { engine_.NewGame(); }
  int Rotate(int n) override { return engine_.Rotate(n); }
  int MoveSideways(int dx) override { return engine_.MoveSideways(dx); }
  int MoveDown(int n) override { return engine_.MoveDown(n); }

 private:
  GravokRoot& engine_;
};

}  // namespace

void AutoplayPiece(GravokRoot& e, CellShape grid, std::int64_t index) {
  DirectMoves moves(e);
  AutoplayPiece(e, moves, grid, index);
}

void AutoplayPiece(const GravokRoot& e, AutoplayMoves& moves, CellShape grid, std::int64_t index) {
  if (e.GameOver) moves.NewGame();
  const std::int64_t turns = grid == CellShape::Hexagonal ? 6 : 4;
  // The remainder is taken while index is still 64 bits wide, so the narrowing cast only sees 0 to
  // 5.
  moves.Rotate(static_cast<int>(index % turns));
  // In a well 10 columns wide, pieces 0, 1, 2 and 3 aim for columns 0, 7, 4 and 1.
  const std::int64_t target = (index * 7) % e.Cols;
  // PieceX is read afresh before each step, since moves changes the engine behind e. A refused
  // step ends the steering, and the piece then drops from the column it reached.
  for (int step = 0; step < e.Cols && e.PieceX != target; ++step)
    if (moves.MoveSideways(e.PieceX < target ? 1 : -1) == 0) break;
  while (moves.MoveDown(1) != 0) {
  }
}

}  // namespace engine::kit
