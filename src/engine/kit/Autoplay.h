// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/GameTypes.h"

class GravokRoot;

namespace engine::kit {

// The calls the autoplay policy makes on the engine, for a caller that
// records or watches them on their way (a replay's recorder in the tests).
// Each must make that call on the engine the policy reads.
class AutoplayMoves {
 public:
  virtual ~AutoplayMoves() = default;
  virtual void NewGame() = 0;
  virtual int Rotate(int n) = 0;
  virtual int MoveSideways(int dx) = 0;
  virtual int MoveDown(int n) = 0;
};

// A simple, fixed way to play: piece number `index` is turned index times
// (modulo the grid's orientations: six hexagonal, four square), steered to column (index * 7) modulo the
// well's width as far as it goes, and dropped to its landing. A game that
// has ended starts anew first. Every call plays the same moves on the same
// engine state, so games played this way repeat exactly: the headless
// driver's `autoplay`, the engine benchmarks and the tests use it.
void AutoplayPiece(GravokRoot& engine, CellShape grid, std::int64_t index);
// The same, reading the engine and making its calls through moves.
void AutoplayPiece(const GravokRoot& engine, AutoplayMoves& moves, CellShape grid, std::int64_t index);

}  // namespace engine::kit
