// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

// The shape of a well's cells, which decides the engine class and the rules
// of its grid.
enum class CellShape { Hexagonal, Square };

struct WellSize {
  int Cols;
  int Rows;
};

// How one game type is played: the grid, the pieces and the board of the
// preview engine.
struct GameTypeSetup {
  CellShape Grid;
  int CellCount;     // cells per piece
  int KindCount;     // piece kinds dealt
  int PreviewBoard;  // columns = rows of the preview engine's board
  const char* Name;  // as the player reads it
};

// Indexed by game type code.
inline constexpr std::array<GameTypeSetup, 4> kGameTypes = {{
    {CellShape::Hexagonal, 4, 10, 8, "Hex gravok"},
    {CellShape::Hexagonal, 5, 21, 9, "Hex quinzo"},
    {CellShape::Square, 4, 7, 7, "Classic gravok"},
    {CellShape::Square, 5, 25, 8, "Classic quinzo"},
}};

// Indexed by well size code: "Small", "Standard", "Large". Hexagonal rows
// are counted in half cells.
inline constexpr std::array<WellSize, 3> kHexWells = {{{7, 31}, {9, 31}, {13, 45}}};
inline constexpr std::array<WellSize, 3> kSquareWells = {{{8, 20}, {10, 20}, {14, 30}}};

inline constexpr WellSize WellSizeOf(CellShape cells, int sizeCode) {
  const auto size = static_cast<std::size_t>(sizeCode);
  return cells == CellShape::Hexagonal ? kHexWells[size] : kSquareWells[size];
}

// The most piece kinds any game type of that grid deals: the size of its
// piece table that play reaches.
inline constexpr int MaxKindCount(CellShape cells) {
  int most = 0;
  for (const GameTypeSetup& type : kGameTypes)
    if (type.Grid == cells) most = std::max(most, type.KindCount);
  return most;
}

}  // namespace engine
