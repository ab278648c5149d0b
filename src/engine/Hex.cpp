// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Hex.h"

#include <QPolygon>
#include <cstdlib>

#include "engine/Clamp.h"
#include "engine/HexShapes.h"

using engine::ClampInt;

namespace {

// A sixth of a turn, counter-clockwise on the screen. Exact for offsets of
// the grid, whose column and row have the same parity.
void SixthTurn(std::int64_t& x, std::int64_t& y) {
  const std::int64_t oldX = x;
  x = (oldX + y) / 2;
  y = (y - 3 * oldX) / 2;
}

constexpr engine::GridRules kHexRules{
    .Hexagonal = true,
    .RowStep = 2,
    .RotationLimit = 6,
    .LowerOnOddShift = true,  // keeps the reference cell on the grid
    .Turn = SixthTurn,
    .Neighbours = engine::kHexNeighbours,
    .Families = engine::kHexLines,
    .Shapes = engine::kHexShapes,
};

constexpr int kFourCellKinds = 10;
constexpr int kStraightLine = 0;  // the preferred next kind

thread_local int zigzagPhase = +1;

}  // namespace

int GravokHex::ZigzagPhase() { return zigzagPhase; }
void GravokHex::SetZigzagPhase(int phase) { zigzagPhase = phase; }
void GravokHex::ResetZigzagPhase() { zigzagPhase = +1; }

GravokHex::GravokHex(const engine::Environment& environment, canvas::Canvas& canvas,
                     const engine::WellSpec& spec)
    : GravokRoot(environment, canvas, spec.Pictures.Filled, spec.Pictures.Empty, spec.Pictures.Deleted) {
  BuildWell({.Rules = &kHexRules, .KindCount = kFourCellKinds, .FirstKinds = 4, .Diagonal = true},
            spec.OriginX, spec.OriginY, spec.Cols, spec.Rows);
}

QSize GravokHex::BoardSizeFor(QSize cell, int cols, int rows) {
  // Columns three quarters of a cell apart; rows counted in half cells.
  const Coord width = cell.width();
  return {ClampInt((3 * width) / 2 * (Coord(cols) - 1) / 2 + width),
          ClampInt(Coord(cell.height()) * ((Coord(rows) + 1) / 2))};
}

int GravokHex::BoardWidth() const { return BoardSizeFor({CellWidth(), CellHeight()}, Cols, Rows).width(); }
int GravokHex::BoardHeight() const { return BoardSizeFor({CellWidth(), CellHeight()}, Cols, Rows).height(); }

QPoint GravokHex::CellOrigin(int& column, int& row) {
  Coord c = column;
  if ((column ^ row) & 1) {
    ++c;
    column = ClampInt(c);
  }
  return QPoint(ClampInt(OriginX + (Coord(CellWidth()) * c * 3) / 4),
                ClampInt(OriginY + (Coord(CellHeight()) * row) / 2));
}

void GravokHex::BeginCell(int column, int row) {
  const QPoint p = CellOrigin(column, row);
  const Coord x = p.x();
  const Coord y = p.y();
  const Coord q = CellWidth() / 2;
  const Coord h = CellHeight();
  const auto point = [](Coord px, Coord py) { return QPoint(ClampInt(px), ClampInt(py)); };
  Canvas->SetClipPolygon(
      QPolygon({point(x + q / 2, y), point(x + 3 * q / 2, y), point(x + 2 * q, y + h / 2),
                point(x + 3 * q / 2, y + h), point(x + q / 2, y + h), point(x, y + h / 2)}));
}

void GravokHex::EndPaint() { Canvas->RemoveClip(); }

void GravokHex::SpawnPiece(int kind) {
  // The range of kinds dealt grows with the score; the five-cell shapes
  // (and kind 9) come only from 15 points on.
  const int limit = Score < 5 ? 6 : Score < 10 ? 8 : Score < 15 ? 9 : ShapeCount();
  PieceY = 0;
  PieceX = Cols / 2;
  if (PieceX & 1) ++PieceX;  // a cell of row 0
  LoadShape(kind);
  // After a five-cell piece always comes a four-cell one.
  NextKind = PickKind(Kind >= kFourCellKinds ? kFourCellKinds : limit, kStraightLine, Kind);
  Send(EventCode::EvNewPiece, kind);
}

int GravokHex::MoveSideways(int dx) {
  if (GameOver || dx == 0) return 0;
  Coord dy = 0;
  if (Diagonal) {
    dy = std::abs(Coord(dx));  // along a diagonal of the grid
  } else if (dx & 1) {
    // Alternately half a cell up and down: a horizontal zigzag. The phase
    // changes even when the move is then refused.
    zigzagPhase = zigzagPhase > 0 ? -1 : +1;
    dy = zigzagPhase;
  } else {
    zigzagPhase = 0;
  }
  return ShiftPiece(dx, dy);
}

int GravokHex::MoveDown(int n) { return FallPiece(n); }
int GravokHex::Rotate(int n) { return TurnPiece(n); }
int GravokHex::RemoveLines() { return RemoveFullLines(); }
int GravokHex::LabelGroup(int column, int row, int label) { return LabelConnected(column, row, label); }
