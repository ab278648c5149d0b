// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// How each game type and well size is built: the grid, the pieces and the
// boards of the well and the preview.

enum class Grid { Hex, Square };

struct WellSize {
  int Cols;
  int Rows;
};

struct GameTypeSetup {
  ::Grid Grid;
  int CellCount;     // cells per piece
  int KindCount;     // piece kinds dealt
  int PreviewBoard;  // columns = rows of the preview engine's board
  const char* Name;  // as the player reads it
};

// Indexed by game type code.
inline constexpr std::array<GameTypeSetup, 4> kGameTypes = {{
    {Grid::Hex, 4, 10, 8, "Hex gravok"},
    {Grid::Hex, 5, 21, 9, "Hex quinzo"},
    {Grid::Square, 4, 7, 7, "Classic gravok"},
    {Grid::Square, 5, 25, 8, "Classic quinzo"},
}};

// Indexed by well size code: "Small", "Standard", "Large".
inline constexpr std::array<WellSize, 3> kHexWells = {{{7, 31}, {9, 31}, {13, 45}}};
inline constexpr std::array<WellSize, 3> kSquareWells = {{{8, 20}, {10, 20}, {14, 30}}};

inline constexpr WellSize WellSizeOf(Grid grid, int sizeCode) {
  return grid == Grid::Hex ? kHexWells[static_cast<std::size_t>(sizeCode)]
                           : kSquareWells[static_cast<std::size_t>(sizeCode)];
}
