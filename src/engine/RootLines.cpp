// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Landing aftermath shared by both grids: settling of floating groups,
// marking and removal of full lines, scoring.
#include <algorithm>
#include <cstddef>

#include "engine/Clamp.h"
#include "engine/GridRules.h"
#include "engine/Root.h"

using engine::ClampInt;
using engine::FitsInt;

namespace {

// Passes of RemoveLines: each lets floating groups fall one cell and removes
// the lines that are full by then.
constexpr int kMaxPasses = 101;

}  // namespace

int GravokRoot::LabelConnected(int column, int row, int label) {
  // A negative label would read as "not labelled" and never end the search.
  if (label < 0 || !IsFilled(column, row) || Labels[column][row] >= 0) return 0;
  // Depth-first over the grid's neighbours with an explicit stack: the same
  // cells as the recursive definition, without its depth.
  struct Cell {
    int column, row;
  };
  Cell stack[MaxCols * MaxRows];  // every cell is pushed at most once
  std::size_t top = 0;
  Labels[column][row] = label;
  stack[top++] = {column, row};
  int size = 1;
  while (top > 0) {
    const auto [c, r] = stack[--top];
    for (const engine::GridStep& step : Grid->Neighbours) {
      const int nc = c + step.Column;
      const int nr = r + step.Row;
      if (!IsFilled(nc, nr) || Labels[nc][nr] >= 0) continue;
      Labels[nc][nr] = label;
      stack[top++] = {nc, nr};
      ++size;
    }
  }
  return size;
}

// Lets every group that does not reach the floor fall by one cell. True if
// anything moved.
bool GravokRoot::SettleFloatingGroups() {
  std::fill(&Labels[0][0], &Labels[0][0] + std::ptrdiff_t{MaxCols} * MaxRows, -1);
  const int cols = std::clamp<int>(Cols, 0, MaxCols);
  for (int c = 0; c < cols; ++c) {
    const Coord bottom = BottomRow(c);
    if (FitsInt(bottom)) LabelGroup(c, static_cast<int>(bottom), 0);
  }
  // The cells above the floor cells, lowest rows first.
  const int firstRow = static_cast<int>(std::clamp<Coord>(Coord(Rows) - 1 - Grid->RowStep, -1, MaxRows - 1));
  int label = 1;
  for (int r = firstRow; r >= 0; --r)
    for (int c = 0; c < cols; ++c)
      if (LabelGroup(c, r, label) > 0) ++label;
  if (label == 1) return false;

  // Lowest first, so the cell below a floating cell has already moved.
  for (int r = firstRow; r >= 0; --r) {
    for (int c = 0; c < cols; ++c) {
      if (!IsFilled(c, r) || Labels[c][r] <= 0) continue;
      SetCell(c, r, 0);
      SetCell(c, Coord(r) + Grid->RowStep, 1);
    }
  }
  DrawWell();
  Send(EventCode::EvRepaint, 0);
  return true;
}

bool GravokRoot::LineFull(const engine::LineFamily& family, Coord key) const {
  if (Cols <= 0) return false;  // a line without cells is never full
  for (Coord c = 0; c < Cols; ++c)
    if (!IsFilled(c, key + ((c & 1) ? family.OddColumnRow : 0))) return false;
  return true;
}

// Empties the line's cells and lets each column above it move down one
// cell; the top cells keep their content.
void GravokRoot::RemoveLine(const engine::LineFamily& family, Coord key) {
  const int cols = std::clamp<int>(Cols, 0, MaxCols);
  for (int c = 0; c < cols; ++c) {
    const Coord lineRow = key + ((c & 1) ? family.OddColumnRow : 0);
    SetCell(c, lineRow, 0);
    for (Coord r = lineRow; r > TopRow(c); r -= Grid->RowStep) SetCell(c, r, CellAt(c, r - Grid->RowStep));
  }
}

void GravokRoot::MarkLine(const engine::LineFamily& family, Coord key) {
  MarkLineDeleted(static_cast<int>(key));
  if (family.OddColumnRow != 0) MarkLineDeleted(static_cast<int>(key + family.OddColumnRow));
}

// Marks, pauses on and removes the full lines of one family, bottom line
// first. Adds the lines removed to `removed`; true if anything changed.
bool GravokRoot::ClearFamily(const engine::LineFamily& family, Coord& removed) {
  const Coord step = Grid->RowStep;
  // Lines below the storage cannot be full; start at the lowest line that
  // can, keeping the keys' spacing.
  Coord bottomKey = Coord(Rows) - family.BottomKeyFromRows;
  if (bottomKey > MaxRows) bottomKey -= (bottomKey - MaxRows + step - 1) / step * step;

  bool marked = false;
  if (DeletedPicture != nullptr) {
    {
      const canvas::Canvas::Batch batch(*Canvas);
      for (Coord key = bottomKey; key >= family.LowestKey; key -= step) {
        if (!LineFull(family, key)) continue;
        MarkLine(family, key);
        marked = true;
      }
    }
    if (marked && OnEvent) {
      Send(EventCode::EvRepaint, 0);
      Pause();
    }
  }

  // A line stays full after its removal when the cells above it are full up
  // to the top cells, which keep their content; so one line is removed at
  // most Rows times in a row before the next line is tested.
  const Coord repeatLimit = std::clamp<Coord>(Rows, 0, MaxRows);
  Coord count = 0;
  for (Coord key = bottomKey; key >= family.LowestKey; key -= step) {
    for (Coord times = 0; times < repeatLimit && LineFull(family, key); ++times) {
      RemoveLine(family, key);
      ++count;
    }
  }
  if (count > 0) {
    // Also without a handler, so the canvas never keeps removed cells.
    DrawWell();
    if (OnEvent) {
      Send(EventCode::EvRepaint, 0);
      Pause();
    }
  }
  removed += count;
  return marked || count > 0;
}

int GravokRoot::RemoveFullLines() {
  Coord removed = 0;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool changed = SettleFloatingGroups();
    for (const engine::LineFamily& family : Grid->Families) changed = ClearFamily(family, removed) || changed;
    if (!changed) break;
  }
  if (removed > 0) {
    Score = ClampInt(Coord(Score) + 2 * removed - 1);
    Lines = ClampInt(Coord(Lines) + removed);
  }
  return ClampInt(removed);
}
