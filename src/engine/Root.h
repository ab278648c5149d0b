// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>

#include "canvas/Canvas.h"
#include "canvas/Rect.h"
#include "engine/Environment.h"

// What an engine reports through OnEvent. The values are stable because
// gravok-sim prints them and scripts compare them; 1 and 2 are unused.
enum class EventCode : std::int32_t {
  EvRepaint = 0,       // after every completed move and each removal step
  EvLinesRemoved = 3,  // argument: lines removed by a landing (> 0)
  EvShift = 4,         // argument: dx, before the piece moves
  EvFall = 5,          // argument: n, before the piece moves
  EvRotate = 6,        // argument: n, before the piece turns
  EvNewPiece = 7,      // argument: the kind that was requested
  EvNewGame = 8,       // at the end of NewGame
  EvGameOver = 9,      // argument: 0
};

class GravokRoot;

namespace engine {
struct GridRules;
struct LineFamily;
}  // namespace engine

// The event callback. EvRepaint and EvNewGame carry the sender's DirtyRect:
// their argument is 0 and the receiver reads sender.DirtyRect, copies that
// area to the screen and then empties it.
using EventHandler = std::function<void(GravokRoot& sender, EventCode code, std::int32_t argument)>;

// One well with its falling piece, score and line count, drawn onto a canvas
// it is given. The variants supply the grid (GravokClassic, GravokHex).
//
// All calls come from one thread. The canvas and the three pictures belong
// to the owner and must outlive the engine; the engine owns Background.
class GravokRoot {
 public:
  static constexpr int MaxCols = 25;
  static constexpr int MaxRows = 100;
  static constexpr int MaxPieceCells = 10;

  virtual ~GravokRoot();
  GravokRoot(const GravokRoot&) = delete;
  GravokRoot& operator=(const GravokRoot&) = delete;

  // ---- fields, in the game's order ----
  canvas::Canvas* Canvas;
  EventHandler OnEvent;
  std::int32_t Score = 0;
  bool GameOver = false;
  std::int32_t Lines = 0;
  std::int32_t PieceX = 0;
  std::int32_t PieceY = 0;
  std::int32_t Kind = 0;
  std::int32_t NextKind = 0;
  std::int32_t KindCount = 0;
  std::int32_t CellCount = 0;
  std::int32_t CellX[MaxPieceCells] = {};
  std::int32_t CellY[MaxPieceCells] = {};
  std::int32_t Cells[MaxCols][MaxRows] = {};  // [column][row]: 0 empty, 1 filled
  canvas::Rect DirtyRect;
  std::int32_t Cols = 0;
  std::int32_t Rows = 0;
  bool Diagonal = false;
  bool DrawEnabled = true;
  std::int32_t OriginX = 0;
  std::int32_t OriginY = 0;
  const QImage* FilledPicture;
  const QImage* EmptyPicture;
  const QImage* DeletedPicture;  // may be null: no marking of full lines
  QImage Background;

  // ---- virtual operations: the variants define the grid's geometry ----
  virtual int BoardWidth() const = 0;
  virtual int BoardHeight() const = 0;
  virtual int CellWidth() const;
  virtual int CellHeight() const;
  // The size in logical pixels of a cell drawn with that filled picture (its
  // device pixel ratio taken out); 0 x 0 without one.
  static QSize CellSizeOf(const QImage* filledPicture);
  // Pixel point of the cell's top-left corner. The hexagonal grid may move
  // column to the next valid cell of the row, writing it back.
  virtual QPoint CellOrigin(int& column, int& row);
  virtual void BeginCell(int column, int row);
  virtual void EndPaint();
  virtual void NewGame();
  virtual void SpawnPiece(int kind);
  virtual int MoveSideways(int dx);
  virtual int MoveDown(int n);
  virtual int Rotate(int n);
  virtual int RemoveLines();
  virtual int LabelGroup(int column, int row, int label);

  // ---- plain operations ----
  void ClearWell();
  void DrawWell();
  void DrawPiece();
  void ErasePiece();
  void MarkLineDeleted(int row);
  void CaptureBackground();
  canvas::Rect PieceBounds();

 protected:
  GravokRoot(const engine::Environment& environment, canvas::Canvas& canvas, const QImage* filled,
             const QImage* empty, const QImage* deleted);

  // ---- shared frames the variants build their operations from ----
  // Coordinates are computed in 64 bits: offsets, arguments and public fields
  // may hold any 32-bit value, and their sums must not overflow.
  using Coord = std::int64_t;

  // The grid's rules; the variant's constructor sets them (BuildWell) before
  // anything that reads the well.
  const engine::GridRules* Grid = nullptr;

  // What the variants' constructors differ in.
  struct VariantStart {
    const engine::GridRules* Rules;
    int KindCount;   // until the owner sets it
    int FirstKinds;  // the first piece is one of kinds 0..FirstKinds-1
    bool Diagonal;
  };
  // The body of both variants' constructors: an empty well of cols x rows
  // with its top-left corner at (originX, originY), CellCount 4, a first
  // piece drawn from a seed of the clock, the background captured.
  void BuildWell(const VariantStart& variant, int originX, int originY, int cols, int rows);

  // Group labels of the settling step, [column][row]; -1 means unlabelled.
  std::int32_t Labels[MaxCols][MaxRows];

  // A cell of the well: columns 0..Cols-1, rows 0..Rows-1, within the
  // storage and, in the hexagonal grid, of matching parity. Everything
  // outside reads as empty and is never written. Inline: settling and line
  // removal ask for every cell's neighbours.
  bool InWell(Coord column, Coord row) const {
    if (column < 0 || column >= Cols || column >= MaxCols) return false;
    if (row < 0 || row >= Rows || row >= MaxRows) return false;
    return !hexagonal_ || ((column ^ row) & 1) == 0;
  }
  std::int32_t CellAt(Coord column, Coord row) const { return InWell(column, row) ? Cells[column][row] : 0; }
  bool IsFilled(Coord column, Coord row) const { return CellAt(column, row) != 0; }
  void SetCell(Coord column, Coord row, std::int32_t value);
  int TopRow(Coord column) const { return (hexagonal_ && (column & 1)) ? 1 : 0; }  // the column's top cell
  Coord BottomRow(Coord column) const;                                             // the column's floor cell
  int PieceCellCount() const;  // CellCount limited to the offset arrays
  int ShapeCount() const;      // KindCount limited to the piece table

  // Random choice of a kind; reseeds the generator from the clock.
  int PickKind(int n, int preferred, int avoided);
  // Kind := kind limited to the kinds in play; loads its offsets.
  void LoadShape(int kind);
  // Reseeds the process's generator from the environment's clock.
  void SeedFromClock();
  // Sends an event if a handler is set.
  void Send(EventCode code, std::int32_t argument);

  // The move protocol: test, event, erase, change, draw, repaint.
  int ShiftPiece(int dx, Coord dy);
  int FallPiece(int n);
  int TurnPiece(int n);
  int RemoveFullLines();
  int LabelConnected(int column, int row, int label);

 private:
  bool PieceFits(Coord x, Coord y, const std::int32_t* xs, const std::int32_t* ys) const;
  template <typename Change>
  int FinishMove(EventCode code, int argument, Change change);
  void Land();
  bool GameOverTest();
  bool SettleFloatingGroups();
  bool ClearFamily(const engine::LineFamily& family, Coord& removed);
  bool LineFull(const engine::LineFamily& family, Coord key) const;
  void RemoveLine(const engine::LineFamily& family, Coord key);
  void MarkLine(const engine::LineFamily& family, Coord key);
  void Pause();

  engine::Environment environment_;
  bool hexagonal_ = false;  // Grid->Hexagonal, asked for every cell

  // Pixel geometry of cells and the well, in 64 bits.
  struct Box {
    Coord Left, Top, Right, Bottom;
    bool Within(const Box& outer) const {
      return Left >= outer.Left && Top >= outer.Top && Right <= outer.Right && Bottom <= outer.Bottom;
    }
  };
  Box WellBox() const;
  bool CellBox(Coord column, Coord row, int& drawColumn, QPoint& origin, Box& box);
  static canvas::Rect ToRect(const Box& box);
  template <typename PaintCell>
  void PaintPieceCells(PaintCell paint);
  // Calls BeginCell and then paint(column, origin, box) for every cell of the
  // row that lies wholly inside well, left to right; EndPaint is the
  // caller's.
  template <typename PaintCell>
  void PaintRowCells(int row, const Box& well, PaintCell paint);
};
