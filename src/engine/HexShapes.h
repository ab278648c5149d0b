// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GridRules.h"

namespace engine {

// The hexagonal grid's 21 piece kinds in half-row offsets: 0..9 the
// four-cell shapes (2/3, 4/5 and 6/7 mirror pairs; the fifth pair repeats
// one of the first four), 10..20 the mirror-symmetric five-cell shapes.
inline constexpr Shape kHexShapes[] = {
    {{{0, 0}, {0, 2}, {0, -2}, {0, -4}, {0, 0}}},       // 0 straight line of 4
    {{{0, 0}, {1, -1}, {0, -2}, {-1, -1}, {0, 0}}},     // 1
    {{{0, 0}, {0, -2}, {0, 2}, {1, -1}, {0, 0}}},       // 2
    {{{0, 0}, {0, -2}, {0, 2}, {-1, -1}, {0, 0}}},      // 3
    {{{0, 0}, {1, 1}, {-1, 1}, {-2, 0}, {0, 0}}},       // 4
    {{{0, 0}, {1, -1}, {-1, -1}, {-2, 0}, {0, 0}}},     // 5
    {{{-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {1, -1}}},   // 6
    {{{-1, -1}, {0, -2}, {1, -1}, {2, 0}, {2, 0}}},     // 7
    {{{0, 0}, {0, 2}, {1, -1}, {-1, -1}, {0, 0}}},      // 8
    {{{0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {0, -2}}},    // 9
    {{{0, 0}, {-1, -1}, {0, -2}, {1, -1}, {0, 2}}},     // 10
    {{{-1, -1}, {0, 0}, {1, -1}, {0, 2}, {0, 4}}},      // 11
    {{{0, -2}, {1, -1}, {0, 0}, {1, 1}, {0, 2}}},       // 12
    {{{0, -2}, {0, 0}, {1, 1}, {0, 2}, {0, 4}}},        // 13
    {{{-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}}},    // 14
    {{{1, -3}, {0, -2}, {0, 0}, {0, 2}, {1, 3}}},       // 15
    {{{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {2, 0}}},       // 16
    {{{-1, -3}, {0, -2}, {-1, -1}, {1, -1}, {-1, 1}}},  // 17
    {{{0, -4}, {0, -2}, {0, 0}, {0, 2}, {0, 4}}},       // 18 straight line of 5
    {{{-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}}},    // 19
    {{{-1, -1}, {0, 0}, {1, -1}, {-1, 1}, {1, 1}}},     // 20
};

// The six neighbours, in labelling order: lower right, below, lower left,
// upper left, above, upper right.
inline constexpr GridStep kHexNeighbours[] = {
    {1, 1}, {0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1},
};

// Family A, removed first: A(k) for k = Rows-1, Rows-3, ... 2 holds (even c,
// k) and (odd c, k-1). Family B: B(k) for k = Rows-3, ... 0 holds (even c, k)
// and (odd c, k+1); B(0) is the line of the top cells.
inline constexpr LineFamily kHexLines[] = {{1, 2, -1}, {3, 0, +1}};

}  // namespace engine
