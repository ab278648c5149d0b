// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/GameTypes.h"

class GravokRoot;

namespace engine::kit {

// A simple, fixed way to play: piece number `index` is turned index times
// (modulo the grid's orientations: six hexagonal, four square), steered to column (index * 7) modulo the
// well's width as far as it goes, and dropped to its landing. A game that
// has ended starts anew first. Every call plays the same moves on the same
// engine state, so games played this way repeat exactly: the headless
// driver's `autoplay`, the engine benchmarks and the tests use it.
void AutoplayPiece(GravokRoot& engine, CellShape grid, std::int64_t index);

}  // namespace engine::kit
