#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>

#include "platform/Canvas.h"
#include "platform/Rect.h"

// What an engine reports through OnEvent. Codes 1 and 2 are never sent.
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

  using PauseFunction = std::function<void()>;

  virtual ~GravokRoot();
  GravokRoot(const GravokRoot&) = delete;
  GravokRoot& operator=(const GravokRoot&) = delete;

  // ---- fields, in the game's order ----
  platform::Canvas* Canvas;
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
  platform::Rect DirtyRect;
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

  // ---- virtual operations, in slot order ----
  virtual int BoardWidth() const = 0;
  virtual int BoardHeight() const = 0;
  virtual int CellWidth() const;
  virtual int CellHeight() const;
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
  platform::Rect PieceBounds();

  // The wait between the marking and the removal of full lines. The default
  // waits 200 ms on the tick count, or while F12 is held; tests and the
  // headless driver install their own. An empty function restores it.
  static void SetPauseFunction(PauseFunction pause);

 protected:
  GravokRoot(platform::Canvas& canvas, const QImage* filled, const QImage* empty,
             const QImage* deleted);
};
