// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kit/Placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "engine/Factory.h"
#include "engine/Root.h"
#include "engine/RulesState.h"

namespace engine::kit {

Planner::Planner(CellShape grid, int cols, int rows, int cellCount, int kindCount) : grid_(grid) {
  const Environment still{.Clock = [] { return 0u; }, .Pause = {}};
  scratch_ =
      MakeEngine(still, canvas_, {grid, cols, rows, cellCount, kindCount, {nullptr, nullptr, nullptr}});
  scratch_->DrawEnabled = false;
}

Planner::~Planner() = default;

Placement Planner::Best(const GravokRoot& well) {
  const RulesStateScope keep;
  const int turns = grid_ == CellShape::Hexagonal ? 6 : 4;
  Placement best;
  double bestScore = -std::numeric_limits<double>::infinity();
  for (int t = 0; t < turns; ++t) {
    for (int c = 0; c < well.Cols; ++c) {
      const Placement p{t, c};
      const double score = Try(well, p);
      if (score > bestScore) {
        bestScore = score;
        best = p;
      }
    }
  }
  return best;
}

double Planner::Try(const GravokRoot& well, const Placement& p) {
  GravokRoot& e = *scratch_;
  std::copy(&well.Cells[0][0], &well.Cells[0][0] + std::ptrdiff_t{GravokRoot::MaxCols} * GravokRoot::MaxRows,
            &e.Cells[0][0]);
  std::copy(well.CellX, well.CellX + GravokRoot::MaxPieceCells, e.CellX);
  std::copy(well.CellY, well.CellY + GravokRoot::MaxPieceCells, e.CellY);
  e.PieceX = well.PieceX;
  e.PieceY = well.PieceY;
  e.Kind = well.Kind;
  e.NextKind = well.NextKind;
  e.Score = well.Score;
  e.Lines = well.Lines;
  e.GameOver = well.GameOver;
  e.Diagonal = well.Diagonal;
  e.CellCount = well.CellCount;
  e.KindCount = well.KindCount;
  for (int i = 0; i < p.Turns; ++i) e.Rotate(1);
  for (int step = 0; step < e.Cols && e.PieceX != p.Column; ++step)
    if (e.MoveSideways(e.PieceX < p.Column ? 1 : -1) == 0) break;
  if (e.PieceX != p.Column) return -std::numeric_limits<double>::infinity();
  const int lines = e.Lines;
  // Where the piece comes to rest: the mean row of its cells.
  double landing = 0;
  for (;;) {
    landing = 0;
    for (int i = 0; i < e.CellCount; ++i) landing += e.PieceY + e.CellY[i];
    landing /= e.CellCount;
    if (e.MoveDown(1) == 0) break;
  }
  if (e.GameOver) return -std::numeric_limits<double>::infinity();
  const double step = grid_ == CellShape::Hexagonal ? 2.0 : 1.0;
  const double landingHeight = (e.Rows - landing) / step;
  return Score(landingHeight, e.Lines - lines);
}

namespace {

// The well's cell (column, row), the floor and the walls counting as filled.
bool Filled(const GravokRoot& e, int column, int row) {
  if (column < 0 || column >= e.Cols || row >= e.Rows) return true;
  if (row < 0) return false;
  return e.Cells[column][row] != 0;
}

}  // namespace

// The well's features, weighed as Thiery and Scherrer's El-Tetris weighs
// them: the landing's height, the lines removed, the changes from filled to
// empty along the lines and down the columns, the holes and the wells, on
// either grid (the hexagonal grid's lines are its zigzags).
double Planner::Score(double landingHeight, int removed) const {
  const GravokRoot& e = *scratch_;
  const bool hex = grid_ == CellShape::Hexagonal;
  const int step = hex ? 2 : 1;
  const auto top = [&](int c) { return hex && (c & 1) ? 1 : 0; };
  int holes = 0;
  int columnChanges = 0;
  std::array<int, GravokRoot::MaxCols> height{};
  for (int c = 0; c < e.Cols; ++c) {
    bool covered = false;
    bool previous = false;  // above the well: empty
    for (int r = top(c); r < e.Rows; r += step) {
      const bool filled = e.Cells[c][r] != 0;
      if (filled && !covered) height[static_cast<std::size_t>(c)] = (e.Rows - r + step - 1) / step;
      if (filled) covered = true;
      if (!filled && covered) ++holes;
      if (filled != previous) ++columnChanges;
      previous = filled;
    }
    if (!previous) ++columnChanges;  // the floor
  }
  // Along the lines: the rows, or the hexagonal grid's zigzags of one family.
  int lineChanges = 0;
  for (int k = e.Rows - 1; k >= (hex ? 1 : 0); k -= step) {
    bool previous = true;  // the left wall
    for (int c = 0; c < e.Cols; ++c) {
      const bool filled = Filled(e, c, hex && (c & 1) ? k - 1 : k);
      if (filled != previous) ++lineChanges;
      previous = filled;
    }
    if (!previous) ++lineChanges;  // the right wall
  }
  // Wells: columns lower than both neighbours, deeper ones much worse.
  int wells = 0;
  for (int c = 0; c < e.Cols; ++c) {
    const int left = c > 0 ? height[static_cast<std::size_t>(c) - 1] : e.Rows;
    const int right = c + 1 < e.Cols ? height[static_cast<std::size_t>(c) + 1] : e.Rows;
    const int depth = std::min(left, right) - height[static_cast<std::size_t>(c)];
    if (depth > 0) wells += depth * (depth + 1) / 2;
  }
  return -4.500158825082766 * landingHeight + 3.4181268101392694 * removed -
         3.2178882868487753 * lineChanges - 9.348695305445199 * columnChanges - 7.899265427351652 * holes -
         3.3855972247263626 * wells;
}

}  // namespace engine::kit
