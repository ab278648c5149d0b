// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

// One piece shape: five (column, row) offsets from the reference cell. The
// first CellCount of them are used.
using Shape = std::array<std::array<std::int8_t, 2>, 5>;

struct GridStep {
  int Column;
  int Row;
};

// A family of lines, described by its keys: the bottom line's key is
// Rows - BottomKeyFromRows, the keys go up by the grid's row step down to
// LowestKey. Column c's cell on line k lies in row k, or k + OddColumnRow
// for odd c (the hexagonal zigzag; 0 in the square grid).
struct LineFamily {
  int BottomKeyFromRows;
  int LowestKey;
  int OddColumnRow;
};

// What distinguishes one grid from the other, read by the shared frames of
// GravokRoot (moves, rotation, settling, line removal).
struct GridRules {
  // Hexagonal: a cell exists only where column and row have the same parity,
  // and odd columns start (top row 1) and end (Rows - 2) one row lower.
  bool Hexagonal;
  int RowStep;                                     // rows from a cell to the one below it in its column
  int RotationLimit;                               // a rotation of |n| at or above this is refused
  bool LowerOnOddShift;                            // an odd sideways kick also moves down one row
  void (*Turn)(std::int64_t& x, std::int64_t& y);  // one rotation step of an offset
  std::span<const GridStep> Neighbours;            // in the order groups are labelled
  std::span<const LineFamily> Families;            // in the order they are removed
  std::span<const Shape> Shapes;                   // the piece table, by kind
};

}  // namespace engine
