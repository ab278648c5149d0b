// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interpreter.h"

#include <array>
#include <istream>
#include <limits>
#include <ostream>
#include <string_view>

#include "ScriptLine.h"
#include "canvas/Canvas.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "engine/RandomSequence.h"
#include "engine/Root.h"
#include "engine/kit/Autoplay.h"

namespace sim {

using engine::CellShape;

namespace {

constexpr std::int64_t kMoveLimit = 1000;  // spawn, side, down, rotate, place, origin
constexpr std::int64_t kMaxPieces = 1000000;
// The clock and the random seed are both 32 bits wide, so this limit keeps their casts from losing
// anything.
constexpr std::int64_t kMaxClock = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kAutoplayTick = 17;

// How an event code is written in the output. PrintEvent searches the table of these and falls
// back to the bare number for a code that is not in it.
struct EventName {
  EventCode Code;
  const char* Name;
  bool PrintsArgument;
};

// EvRepaint prints the dirty rectangle instead of its argument.
constexpr std::array kEventNames{
    EventName{EventCode::EvRepaint, "EvRepaint", false},
    EventName{EventCode::EvLinesRemoved, "EvLinesRemoved", true},
    EventName{EventCode::EvShift, "EvShift", true},
    EventName{EventCode::EvFall, "EvFall", true},
    EventName{EventCode::EvRotate, "EvRotate", true},
    EventName{EventCode::EvNewPiece, "EvNewPiece", true},
    EventName{EventCode::EvNewGame, "EvNewGame", false},
    EventName{EventCode::EvGameOver, "EvGameOver", false},
};

void PrintRect(std::ostream& out, const char* label, const canvas::Rect& r) {
  out << label << ' ' << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom << '\n';
}

// Tests the low bit of the difference, which also works below zero: for -1 and 2 the difference is
// -3, its low bit is 1, and the parities differ. A remainder compared with 1 would fail here, as
// -3 % 2 is -1.
bool SameParity(std::int64_t a, std::int64_t b) { return ((a - b) & 1) == 0; }

}  // namespace

// One row of the command table. NeedsEngine must be true for a handler that uses engine_, because
// the handlers do not test the pointer themselves.
struct Interpreter::Command {
  std::string_view Name;
  void (Interpreter::*Run)(const Arguments&);
  bool NeedsEngine;
};

// The result points into a static table and stays valid after the call; it is null for an unknown
// name.
const Interpreter::Command* Interpreter::Find(const std::string& name) {
  static constexpr std::array<Command, 22> kCommands{{
      {"engine", &Interpreter::DoEngine, false},    {"clock", &Interpreter::DoClock, false},
      {"srand", &Interpreter::DoSrand, false},      {"rand", &Interpreter::DoRand, false},
      {"diagonal", &Interpreter::DoDiagonal, true}, {"newgame", &Interpreter::DoNewGame, true},
      {"spawn", &Interpreter::DoSpawn, true},       {"side", &Interpreter::DoSide, true},
      {"down", &Interpreter::DoDown, true},         {"rotate", &Interpreter::DoRotate, true},
      {"remove", &Interpreter::DoRemove, true},     {"set", &Interpreter::DoSet, true},
      {"fill", &Interpreter::DoFill, true},         {"place", &Interpreter::DoPlace, true},
      {"show", &Interpreter::DoShow, true},         {"cells", &Interpreter::DoCells, true},
      {"well", &Interpreter::DoWell, true},         {"origin", &Interpreter::DoOrigin, true},
      {"bounds", &Interpreter::DoBounds, true},     {"dirty", &Interpreter::DoDirty, true},
      {"size", &Interpreter::DoSize, true},         {"autoplay", &Interpreter::DoAutoplay, true},
  }};
  for (const Command& c : kCommands)
    if (c.Name == name) return &c;
  return nullptr;
}

// The two functions in environment_ capture this, so the interpreter has to stay at one address
// while they are in use. Clock reads clock_ at the moment of the call, so a later 'clock' command
// takes effect without rebuilding the engine.
Interpreter::Interpreter(std::ostream& out, std::ostream& err)
    : out_(out),
      err_(err),
      // Only engines with a handler pause, so a quiet engine never prints it.
      environment_{.Clock = [this] { return clock_; }, .Pause = [this] { out_ << "pause\n"; }} {}

Interpreter::~Interpreter() = default;

// Runs the script line by line and stops at the first ScriptError; what earlier lines printed and
// changed stands. Other exceptions pass through to the caller.
int Interpreter::Run(std::istream& in) {
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words = SplitWords(line);
    // A line without words does nothing but is still counted, so the line number in an error
    // matches the script.
    if (words.empty()) continue;
    try {
      Execute(words);
    } catch (const ScriptError& e) {
      // Flushed first so that the results of the earlier lines come before the error on a shared
      // terminal.
      out_.flush();
      err_ << "error: line " << number << ": " << e.what() << '\n';
      err_.flush();
      return kExitScriptError;
    }
  }
  out_.flush();
  return kExitOk;
}

void Interpreter::Execute(const std::vector<std::string>& words) {
  const Command* command = Find(words.front());
  if (!command) throw ScriptError("unknown command '" + words.front() + "'");
  // Tested before the arguments are looked at, so 'spawn' without an engine reports the missing
  // engine and not a wrong argument.
  if (command->NeedsEngine && !engine_)
    throw ScriptError("'" + words.front() + "' needs an engine: start with 'engine'");
  (this->*command->Run)(Arguments(words));
}

// May be used again later in a script to replace the engine. The arguments are all checked before
// BuildEngine runs, so a refused line leaves the present engine as it was.
void Interpreter::DoEngine(const Arguments& args) {
  args.ExpectBetween(5, 6);
  CellShape grid;
  if (args.Word(0) == "hex")
    grid = CellShape::Hexagonal;
  else if (args.Word(0) == "classic")
    grid = CellShape::Square;
  else
    throw ScriptError("grid '" + args.Word(0) + "' is neither hex nor classic");
  const bool hex = grid == CellShape::Hexagonal;
  const int cols = static_cast<int>(args.Integer(1, 1, GravokRoot::MaxCols, "COLS"));
  const int rows = static_cast<int>(hex ? args.Integer(2, 3, 99, "ROWS")
                                        : args.Integer(2, 1, GravokRoot::MaxRows, "ROWS"));
  // A hexagonal cell exists only where column and row have the same parity. With 5 rows an even
  // column has cells in rows 0, 2 and 4 and an odd one in rows 1 and 3, so the even columns reach
  // both the top and the bottom row.
  if (hex && rows % 2 == 0) throw ScriptError("ROWS " + args.Word(2) + " must be odd in the hexagonal grid");
  const int cellCount = static_cast<int>(args.Integer(3, 4, 5, "CELLS"));
  const int kinds = static_cast<int>(args.Integer(4, 1, engine::MaxKindCount(grid), "KINDS"));
  const bool quiet = args.Count() == 6;
  if (quiet && args.Word(5) != "quiet")
    throw ScriptError("extra argument '" + args.Word(5) + "' to 'engine' (only 'quiet' may follow)");

  BuildEngine(grid, cols, rows, cellCount, kinds);
  // The handler is attached after the engine is built, so nothing raised during construction is
  // printed.
  if (quiet) return;
  engine_->OnEvent = [this](GravokRoot& sender, EventCode code, std::int32_t argument) {
    PrintEvent(sender, code, argument);
  };
}

void Interpreter::BuildEngine(CellShape grid, int cols, int rows, int cellCount, int kinds) {
  // The engine draws on the canvas and the canvas on canvasImage_, so they are torn down in that
  // order before the image is replaced, and built again in reverse.
  engine_.reset();
  canvas_.reset();
  grid_ = grid;
  pictures_ = engine::kit::CellPictures::For(grid);
  // The engine draws on exactly the board, at origin (0, 0).
  canvasImage_ = QImage(engine::kit::BoardSize(grid, cols, rows), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is filled before the engine gets to see it.
  canvasImage_.fill(engine::kit::kCanvasColour);
  canvas_ = std::make_unique<canvas::Canvas>(canvasImage_);
  // The engine is handed the addresses of the pictures, so pictures_ must not be changed while an
  // engine made from it is alive.
  engine_ = engine::MakeEngine(
      environment_, *canvas_,
      {grid, cols, rows, cellCount, kinds, {&pictures_.Filled, &pictures_.Empty, &pictures_.Deleted}});
}

void Interpreter::PrintEvent(GravokRoot& sender, EventCode code, std::int32_t argument) {
  for (const EventName& e : kEventNames) {
    if (e.Code != code) continue;
    out_ << "event " << e.Name;
    if (code == EventCode::EvRepaint) {
      // A reference to the sender's own rectangle, so it has to be printed before the reset below.
      // A quiet engine has no handler and misses this reset, so 'dirty' can show a larger area
      // there.
      const canvas::Rect& r = sender.DirtyRect;
      out_ << ' ' << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom;
      // As the window does once it has copied the area to the screen.
      sender.DirtyRect = canvas::Rect{};
    } else if (e.PrintsArgument) {
      out_ << ' ' << argument;
    }
    out_ << '\n';
    return;
  }
  // Reached by codes without a name in the table; number and argument are both printed so that the
  // event is not lost.
  out_ << "event " << static_cast<std::int32_t>(code) << ' ' << argument << '\n';
}

// Sets the time outright, so a script may also turn it back.
void Interpreter::DoClock(const Arguments& args) {
  args.ExpectCount(1);
  clock_ = static_cast<std::uint32_t>(args.Integer(0, 0, kMaxClock, "MS"));
}

void Interpreter::DoSrand(const Arguments& args) {
  args.ExpectCount(1);
  engine::Srand(static_cast<std::uint32_t>(args.Integer(0, 0, kMaxClock, "S")));
}

void Interpreter::DoRand(const Arguments& args) {
  args.ExpectCount(0);
  out_ << "rand " << engine::Rand() << '\n';
}

void Interpreter::DoDiagonal(const Arguments& args) {
  args.ExpectCount(1);
  engine_->Diagonal = args.Integer(0, 0, 1, "value") == 1;
}

void Interpreter::DoNewGame(const Arguments& args) {
  args.ExpectCount(0);
  engine_->NewGame();
}

void Interpreter::DoSpawn(const Arguments& args) {
  args.ExpectCount(1);
  // K is limited only in size and is not compared with the number of kinds, so negative and large
  // values reach the engine as given.
  engine_->SpawnPiece(static_cast<int>(args.Integer(0, -kMoveLimit, kMoveLimit, "K")));
}

void Interpreter::DoSide(const Arguments& args) {
  args.ExpectCount(1);
  // The move runs before PrintResult, so the events it raises are printed ahead of its result
  // line. The same holds for 'down', 'rotate' and 'remove'.
  PrintResult(engine_->MoveSideways(static_cast<int>(args.Integer(0, -kMoveLimit, kMoveLimit, "DX"))));
}

void Interpreter::DoDown(const Arguments& args) {
  args.ExpectCount(1);
  PrintResult(engine_->MoveDown(static_cast<int>(args.Integer(0, -kMoveLimit, kMoveLimit, "N"))));
}

void Interpreter::DoRotate(const Arguments& args) {
  args.ExpectCount(1);
  PrintResult(engine_->Rotate(static_cast<int>(args.Integer(0, -kMoveLimit, kMoveLimit, "N"))));
}

void Interpreter::DoRemove(const Arguments& args) {
  args.ExpectCount(0);
  PrintResult(engine_->RemoveLines());
}

void Interpreter::DoSet(const Arguments& args) {
  args.ExpectCount(3);
  // C and R index Cells directly below, so they must lie inside the well. The cell is written
  // without going through an engine method: nothing is redrawn and no event is raised.
  const std::int64_t c = args.Integer(0, 0, engine_->Cols - 1, "C");
  const std::int64_t r = args.Integer(1, 0, engine_->Rows - 1, "R");
  const std::int64_t v = args.Integer(2, 0, 1, "V");
  CheckCellParity(c, r, "C and R");
  engine_->Cells[c][r] = static_cast<std::int32_t>(v);
}

// Fills row R except for the columns listed after it. In a square well 10 wide, 'fill 4 3 5' sets
// eight cells of row 4 and leaves columns 3 and 5 as they were; it does not empty them. Naming a
// column twice changes nothing. In the hexagonal grid, positions of the wrong parity are skipped
// without an error.
void Interpreter::DoFill(const Arguments& args) {
  args.ExpectBetween(1, std::numeric_limits<std::size_t>::max());
  const std::int64_t r = args.Integer(0, 0, engine_->Rows - 1, "R");
  std::vector<bool> keep(static_cast<std::size_t>(engine_->Cols), false);
  for (std::size_t i = 1; i < args.Count(); ++i)
    keep[static_cast<std::size_t>(args.Integer(i, 0, engine_->Cols - 1, "C"))] = true;
  for (int c = 0; c < engine_->Cols; ++c)
    if (!keep[static_cast<std::size_t>(c)] && (grid_ == CellShape::Square || SameParity(c, r)))
      engine_->Cells[c][r] = 1;
}

void Interpreter::DoPlace(const Arguments& args) {
  args.ExpectCount(2);
  const std::int64_t x = args.Integer(0, -kMoveLimit, kMoveLimit, "X");
  const std::int64_t y = args.Integer(1, -kMoveLimit, kMoveLimit, "Y");
  // Only parity is checked. The piece may be put outside the well or over filled cells, which lets
  // a script set up such positions.
  CheckCellParity(x, y, "X and Y");
  engine_->PieceX = static_cast<std::int32_t>(x);
  engine_->PieceY = static_cast<std::int32_t>(y);
}

void Interpreter::DoShow(const Arguments& args) {
  args.ExpectCount(0);
  PrintShow();
}

void Interpreter::DoCells(const Arguments& args) {
  args.ExpectCount(0);
  const GravokRoot& e = *engine_;
  out_ << "cells";
  // The cells are stored as offsets from the piece's position: with the piece at 4,2 an offset of
  // -1,0 prints as 3,2.
  for (int i = 0; i < e.CellCount; ++i) out_ << ' ' << e.PieceX + e.CellX[i] << ',' << e.PieceY + e.CellY[i];
  out_ << '\n';
}

void Interpreter::DoWell(const Arguments& args) {
  args.ExpectCount(0);
  const GravokRoot& e = *engine_;
  for (int r = 0; r < e.Rows; ++r) {
    std::string row(static_cast<std::size_t>(e.Cols), '.');
    for (int c = 0; c < e.Cols; ++c) {
      char& ch = row[static_cast<std::size_t>(c)];
      // Positions that are no cell stay blank, which shows the stagger of the grid. In an empty
      // well 5 wide, row 0 has dots in columns 0, 2 and 4 and row 1 in columns 1 and 3.
      if (grid_ == CellShape::Hexagonal && !SameParity(c, r))
        ch = ' ';
      else if (e.Cells[c][r] != 0)
        ch = '#';
    }
    // Drawn after the well's own cells, so the piece hides a filled cell under it. Parts of the
    // piece outside the well match no row or fail the column test and are left out.
    for (int i = 0; i < e.CellCount; ++i) {
      const std::int64_t c = std::int64_t{e.PieceX} + e.CellX[i];
      if (std::int64_t{e.PieceY} + e.CellY[i] == r && c >= 0 && c < e.Cols)
        row[static_cast<std::size_t>(c)] = '@';
    }
    out_ << row << '\n';
  }
}

void Interpreter::DoOrigin(const Arguments& args) {
  args.ExpectCount(2);
  int c = static_cast<int>(args.Integer(0, -kMoveLimit, kMoveLimit, "C"));
  int r = static_cast<int>(args.Integer(1, -kMoveLimit, kMoveLimit, "R"));
  // Neither the well's edges nor parity are checked here, so positions beyond the well can be
  // asked for too.
  QPoint p = engine_->CellOrigin(c, r);
  out_ << "origin " << p.x() << ' ' << p.y() << ' ' << c << '\n';
}

void Interpreter::DoBounds(const Arguments& args) {
  args.ExpectCount(0);
  PrintRect(out_, "bounds", engine_->PieceBounds());
}

void Interpreter::DoDirty(const Arguments& args) {
  args.ExpectCount(0);
  // Reading the rectangle this way does not clear it, unlike a printed repaint event.
  PrintRect(out_, "dirty", engine_->DirtyRect);
}

void Interpreter::DoSize(const Arguments& args) {
  args.ExpectCount(0);
  out_ << "size " << engine_->BoardWidth() << ' ' << engine_->BoardHeight() << '\n';
}

void Interpreter::DoAutoplay(const Arguments& args) {
  args.ExpectCount(1);
  const std::int64_t pieces = args.Integer(0, 0, kMaxPieces, "P");
  // The clock moves on before each piece: from 100, 'autoplay 3' plays at 117, 134 and 151. The
  // index starts at 0 on each call, so two runs of 5 pass 0 to 4 twice and need not equal one run
  // of 10. The loop itself does not stop when the game is over.
  for (std::int64_t i = 0; i < pieces; ++i) {
    clock_ += kAutoplayTick;
    engine::kit::AutoplayPiece(*engine_, grid_, i);
  }
  PrintShow();
}

void Interpreter::PrintShow() {
  const GravokRoot& e = *engine_;
  out_ << "score " << e.Score << " lines " << e.Lines << " piece " << e.PieceX << ' ' << e.PieceY << " kind "
       << e.Kind << " next " << e.NextKind << " over " << (e.GameOver ? 1 : 0) << '\n';
}

void Interpreter::PrintResult(int result) { out_ << "result " << result << '\n'; }

// Refuses a pair that is no hexagonal cell, such as column 3 and row 4, and accepts -1 and 3. In
// the square grid each pair passes. The text in what names the arguments in the error.
void Interpreter::CheckCellParity(std::int64_t column, std::int64_t row, const char* what) const {
  if (grid_ == CellShape::Hexagonal && !SameParity(column, row))
    throw ScriptError(std::string(what) + " differ in parity: not a cell of the hexagonal grid");
}

}  // namespace sim
