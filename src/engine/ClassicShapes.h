// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GridRules.h"

namespace engine {

// The square grid's 25 piece kinds: 0..6 the four-cell shapes (their fifth
// pair repeats the fourth), 7..24 the five-cell shapes, mirror images as
// kinds of their own. Offsets are (column, row), rows growing downward.
inline constexpr Shape kClassicShapes[] = {
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}}},       // 0 square
    {{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, 1}}},      // 1 T
    {{{0, 0}, {-1, 0}, {1, 0}, {2, 0}, {2, 0}}},      // 2 straight line of 4
    {{{0, 0}, {-1, 0}, {1, 0}, {1, 1}, {1, 1}}},      // 3 L
    {{{0, 0}, {-1, 0}, {1, 0}, {1, -1}, {1, -1}}},    // 4 L, mirrored
    {{{0, 0}, {0, -1}, {1, 0}, {1, 1}, {1, 1}}},      // 5 S
    {{{0, 0}, {0, 1}, {1, 0}, {1, -1}, {1, -1}}},     // 6 S, mirrored
    {{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},     // 7 X
    {{{0, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}}},   // 8 U
    {{{0, 0}, {1, 0}, {1, 1}, {-1, 0}, {-1, -1}}},    // 9 Z
    {{{0, 0}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}}},    // 10 Z, mirrored
    {{{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {-2, 0}}},    // 11 Y
    {{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {-2, 0}}},     // 12 Y, mirrored
    {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, -1}}},      // 13 P
    {{{0, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}},   // 14 P, mirrored
    {{{0, 0}, {1, 0}, {2, 0}, {-1, 0}, {-2, 0}}},     // 15 straight line of 5
    {{{0, 0}, {1, 0}, {1, -1}, {-1, 0}, {-2, 0}}},    // 16 L of 5
    {{{0, 0}, {1, 0}, {1, 1}, {-1, 0}, {-2, 0}}},     // 17 L of 5, mirrored
    {{{0, 0}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}}},    // 18 F
    {{{0, 0}, {1, 0}, {-1, -1}, {-1, 0}, {0, 1}}},    // 19 F, mirrored
    {{{0, 0}, {1, 1}, {0, 1}, {-1, 0}, {-1, -1}}},    // 20 W
    {{{0, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}}},   // 21 T of 5
    {{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}},   // 22 V
    {{{0, 0}, {0, -1}, {1, -1}, {-1, 0}, {-2, 0}}},   // 23 N
    {{{-2, -1}, {-1, -1}, {0, -1}, {0, 0}, {1, 0}}},  // 24 N, mirrored
};

// Eight neighbours: cells touching only at a corner belong to one group.
inline constexpr GridStep kClassicNeighbours[] = {
    {-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1},
};

// Rows 1..Rows-1, bottom first; row 0 is never a line.
inline constexpr LineFamily kClassicLines[] = {{1, 1, 0}};

}  // namespace engine
