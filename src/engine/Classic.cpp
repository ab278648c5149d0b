// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Classic.h"

#include <cstdlib>

#include "engine/Clamp.h"
#include "engine/ClassicShapes.h"

namespace {

// A quarter turn, counter-clockwise on the screen (rows grow downward).
void QuarterTurn(std::int64_t& x, std::int64_t& y) {
  // x is overwritten first, so y needs the saved value: (1, 0), right of the reference cell,
  // becomes (0, -1), above it.
  const std::int64_t oldX = x;
  x = y;
  y = -oldX;
}

constexpr engine::GridRules kClassicRules{
    .Hexagonal = false,
    .RowStep = 1,
    .RotationLimit = 4,
    .LowerOnOddShift = false,
    .Turn = QuarterTurn,
    .Neighbours = engine::kClassicNeighbours,
    .Families = engine::kClassicLines,
    .Shapes = engine::kClassicShapes,
};

constexpr int kFourCellKinds = 7;
constexpr int kStraightLine = 2;  // the preferred next kind

}  // namespace

GravokClassic::GravokClassic(const engine::Environment& environment, canvas::Canvas& canvas,
                             const engine::WellSpec& spec)
    : GravokRoot(environment, canvas, spec.Pictures.Filled, spec.Pictures.Empty, spec.Pictures.Deleted) {
  BuildWell(
      {.Rules = &kClassicRules, .KindCount = kFourCellKinds, .FirstKinds = kFourCellKinds, .Diagonal = false},
      spec.OriginX, spec.OriginY, spec.Cols, spec.Rows);
}

QSize GravokClassic::BoardSizeFor(QSize cell, int cols, int rows) {
  // Multiplied as Coord and only then clamped, so a huge board saturates instead of overflowing
  // int.
  return {engine::ClampInt(Coord(cell.width()) * cols), engine::ClampInt(Coord(cell.height()) * rows)};
}

int GravokClassic::BoardWidth() const {
  return BoardSizeFor({CellWidth(), CellHeight()}, Cols, Rows).width();
}
int GravokClassic::BoardHeight() const {
  return BoardSizeFor({CellWidth(), CellHeight()}, Cols, Rows).height();
}

QPoint GravokClassic::CellOrigin(int& column, int& row) {
  // Every column and row pair is a cell here, so the reference arguments stay as they are; the
  // hexagonal override may change column.
  return QPoint(engine::ClampInt(OriginX + Coord(CellWidth()) * column),
                engine::ClampInt(OriginY + Coord(CellHeight()) * row));
}

void GravokClassic::SpawnPiece(int kind) {
  PieceY = 0;
  // Left of the middle: 10 columns give 4, 7 columns give 2.
  PieceX = Cols / 2 - 1;
  LoadShape(kind);
  // After a five-cell piece always comes a four-cell one.
  NextKind = PickKind(Kind >= kFourCellKinds ? kFourCellKinds : ShapeCount(), kStraightLine, Kind);
  Send(EventCode::EvNewPiece, kind);
}

int GravokClassic::MoveSideways(int dx) {
  if (GameOver) return 0;
  // With Diagonal on, a shift of -2 also asks for 2 rows down. Widening before abs keeps the
  // lowest int defined.
  return ShiftPiece(dx, Diagonal ? std::abs(Coord(dx)) : 0);
}

int GravokClassic::MoveDown(int n) { return FallPiece(n); }

int GravokClassic::Rotate(int n) {
  // Turns of -3 to 3 pass; a full turn of 4 is refused, not treated as a no-op.
  if (GameOver || std::abs(Coord(n)) >= kClassicRules.RotationLimit) return 0;
  // The square's cells lie to one side of its reference cell, so really turning it would move it:
  // one step takes (1, 1) to (1, -1). Returning n reports the turn as done.
  if (Kind == 0) return n;  // the square looks the same in every position
  return TurnPiece(n);
}

int GravokClassic::RemoveLines() { return RemoveFullLines(); }

int GravokClassic::LabelGroup(int column, int row, int label) { return LabelConnected(column, row, label); }
