// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kinds, new games and the move protocol shared by both grids.
#include <algorithm>
#include <cstdlib>

#include "engine/Clamp.h"
#include "engine/GridRules.h"
#include "engine/RandomSequence.h"
#include "engine/Root.h"

using engine::ClampInt;
using engine::FitsInt;

// Both the first piece of a game and every next kind are drawn right after
// reseeding, so draws within one clock tick repeat.
void GravokRoot::SeedFromClock() { engine::Srand(environment_.Seed()); }

int GravokRoot::PickKind(int n, int preferred, int avoided) {
  SeedFromClock();
  // The preferred kind has weight 3, every other kind weight 2.
  const Coord choices = 2 * Coord(n) + 1;
  const Coord d = engine::Rand() % choices;
  if (n <= 0) return preferred;  // no kind to draw from: nothing to redraw
  int result = d < 2 * Coord(n) ? static_cast<int>(d % n) : preferred;
  for (int i = 0; i < 10 && result == avoided; ++i) result = engine::Rand() % n;
  return result;
}

void GravokRoot::LoadShape(int kind) {
  const int count = ShapeCount();
  Kind = kind > count - 1 ? count - 1 : (kind < 0 ? 0 : kind);
  const engine::Shape& shape = Grid->Shapes[static_cast<std::size_t>(Kind)];
  const int cells = PieceCellCount();
  // A piece of more cells than the table holds repeats its last pair, as
  // the four-cell shapes do with their fifth.
  for (int i = 0; i < cells; ++i) {
    const auto& pair = shape[std::min(static_cast<std::size_t>(i), shape.size() - 1)];
    // Named by their type, so the checks read them as numbers, not characters.
    const std::int8_t x = pair[0];
    const std::int8_t y = pair[1];
    CellX[i] = x;
    CellY[i] = y;
  }
}

void GravokRoot::Send(EventCode code, std::int32_t argument) {
  if (!OnEvent) return;
  const EventHandler handler = OnEvent;  // the handler may replace itself
  handler(*this, code, argument);
}

void GravokRoot::NewGame() {
  Lines = 0;
  Score = 0;
  GameOver = true;  // so EvNewPiece goes out while the old game still counts as over
  SeedFromClock();
  SpawnPiece(engine::Rand() % 4);
  ClearWell();
  GameOver = false;
  Send(EventCode::EvNewGame, 0);
}

// Whether the piece with offsets (xs, ys) fits with its reference cell at
// (x, y): every cell within the columns, and every cell from row 0 down
// inside the rows on an empty cell.
bool GravokRoot::PieceFits(Coord x, Coord y, const std::int32_t* xs, const std::int32_t* ys) const {
  const int count = PieceCellCount();
  for (int i = 0; i < count; ++i) {
    const Coord column = x + xs[i];
    const Coord row = y + ys[i];
    if (column < 0 || column >= Cols) return false;
    if (row >= 0 && (row >= Rows || IsFilled(column, row))) return false;
  }
  return true;
}

// Steps 3 and 4 of the move protocol. A failure inside the handler or the
// drawing ends the move with 0; the piece may already have moved.
template <typename Change>
int GravokRoot::FinishMove(EventCode code, int argument, Change change) {
  try {
    Send(code, argument);
    {
      // One painter for erasing and drawing; it ends before the owner reads
      // the canvas.
      const canvas::Canvas::Batch batch(*Canvas);
      ErasePiece();
      change();
      DrawPiece();
    }
    Send(EventCode::EvRepaint, 0);
    return argument;
  } catch (...) {
    return 0;
  }
}

int GravokRoot::ShiftPiece(int dx, Coord dy) {
  if (GameOver) return 0;
  const Coord x = Coord(PieceX) + dx;
  const Coord y = Coord(PieceY) + dy;
  if (!FitsInt(x) || !FitsInt(y) || !PieceFits(x, y, CellX, CellY)) return 0;
  return FinishMove(EventCode::EvShift, dx, [&] {
    PieceX = static_cast<std::int32_t>(x);
    PieceY = static_cast<std::int32_t>(y);
  });
}

bool GravokRoot::GameOverTest() {
  const int cols = std::clamp<int>(Cols, 0, MaxCols);
  for (int c = 0; c < cols; ++c) {
    if (IsFilled(c, TopRow(c))) {
      GameOver = true;
      Send(EventCode::EvGameOver, 0);
      return true;
    }
  }
  return false;
}

void GravokRoot::Land() {
  const int count = PieceCellCount();
  for (int i = 0; i < count; ++i) SetCell(Coord(PieceX) + CellX[i], Coord(PieceY) + CellY[i], 1);
  const int removed = RemoveLines();
  if (removed > 0) Send(EventCode::EvLinesRemoved, removed);
  if (!GameOverTest()) SpawnPiece(NextKind);
}

int GravokRoot::FallPiece(int n) {
  if (GameOver) return 0;
  const Coord dy = Coord(n) * Grid->RowStep;
  const int count = PieceCellCount();
  bool lands = false;
  for (int i = 0; i < count && !lands; ++i) {
    const Coord row = Coord(PieceY) + CellY[i] + dy;
    if (n < 0 && row < 0) return 0;  // never lift a cell above row 0
    if (row < 0) continue;
    lands = row >= Rows || IsFilled(Coord(PieceX) + CellX[i], row);
  }
  try {
    if (lands) {
      Land();
      return 0;
    }
    const Coord y = Coord(PieceY) + dy;
    if (!FitsInt(y)) return 0;
    if (GameOverTest()) return 0;
  } catch (...) {
    return 0;
  }
  return FinishMove(EventCode::EvFall, n, [&] { PieceY = static_cast<std::int32_t>(Coord(PieceY) + dy); });
}

int GravokRoot::TurnPiece(int n) {
  if (GameOver || std::abs(Coord(n)) >= Grid->RotationLimit) return 0;
  const int count = PieceCellCount();
  std::int32_t xs[MaxPieceCells] = {};
  std::int32_t ys[MaxPieceCells] = {};
  for (int i = 0; i < count; ++i) {
    Coord x = CellX[i];
    Coord y = CellY[i];
    for (int step = 0; step < n; ++step) Grid->Turn(x, y);
    if (!FitsInt(x) || !FitsInt(y)) return 0;
    xs[i] = static_cast<std::int32_t>(x);
    ys[i] = static_cast<std::int32_t>(y);
  }
  static constexpr int kKicks[] = {0, +1, -1, +2, -2, +3, -3};
  for (const int kick : kKicks) {
    const Coord x = Coord(PieceX) + kick;
    const Coord y = Coord(PieceY) + ((Grid->LowerOnOddShift && (kick & 1)) ? 1 : 0);
    if (!FitsInt(x) || !FitsInt(y) || !PieceFits(x, y, xs, ys)) continue;
    return FinishMove(EventCode::EvRotate, n, [&] {
      PieceX = static_cast<std::int32_t>(x);
      PieceY = static_cast<std::int32_t>(y);
      std::copy(xs, xs + count, CellX);
      std::copy(ys, ys + count, CellY);
    });
  }
  return 0;
}
