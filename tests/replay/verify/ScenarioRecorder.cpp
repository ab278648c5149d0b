// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScenarioRecorder.h"

#include "ScriptLine.h"
#include "engine/Factory.h"
#include "engine/Hex.h"
#include "engine/RandomSequence.h"
#include "engine/Root.h"
#include "engine/RulesState.h"
#include "engine/kit/Autoplay.h"

namespace {

using engine::CellShape;
using replay::Op;

// The furthest that a script may move, turn, spawn or place by, in either direction.
constexpr std::int64_t kMove = 1000;

const char* EventName(EventCode code) {
  switch (code) {
    case EventCode::EvRepaint: return "EvRepaint";
    case EventCode::EvLinesRemoved: return "EvLinesRemoved";
    case EventCode::EvShift: return "EvShift";
    case EventCode::EvFall: return "EvFall";
    case EventCode::EvRotate: return "EvRotate";
    case EventCode::EvNewPiece: return "EvNewPiece";
    case EventCode::EvNewGame: return "EvNewGame";
    case EventCode::EvGameOver: return "EvGameOver";
  }
  return "?";
}

// A repaint prints its rectangle instead, and the start and end of a game print their name alone.
bool PrintsArgument(EventCode code) {
  return code != EventCode::EvRepaint && code != EventCode::EvNewGame && code != EventCode::EvGameOver;
}

// The header stores a game type as its index in kGameTypes. A grid and cell count that match no
// entry give 0, so the result alone does not tell them from the first type.
int GameTypeOf(CellShape grid, int cellCount) {
  for (std::size_t t = 0; t < engine::kGameTypes.size(); ++t)
    if (engine::kGameTypes[t].Grid == grid && engine::kGameTypes[t].CellCount == cellCount)
      return static_cast<int>(t);
  return 0;
}

// Autoplay's calls, recorded as the driver's.
class RecordedMoves final : public engine::kit::AutoplayMoves {
 public:
  RecordedMoves(GravokRoot& e, replay::Recorder& r) : e_(e), r_(r) {}
  void NewGame() override {
    // Record flags a call that returns 0 as refused or landed. NewGame has no result of its own,
    // so the lambda answers 1 to stay unflagged.
    r_.Record(Op::NewGame, 0, [&] {
      e_.NewGame();
      return 1;
    });
  }
  // Record hands the engine's result back, so autoplay decides by what really happened while its
  // moves are being written down.
  int Rotate(int n) override {
    return r_.Record(Op::Rotate, n, [&] { return e_.Rotate(n); });
  }
  int MoveSideways(int dx) override {
    return r_.Record(Op::Side, dx, [&] { return e_.MoveSideways(dx); });
  }
  int MoveDown(int n) override {
    return r_.Record(Op::Down, n, [&] { return e_.MoveDown(n); });
  }

 private:
  // Both are borrowed and have to outlive this object, which exists for a single autoplay command.
  GravokRoot& e_;
  replay::Recorder& r_;
};

}  // namespace

ScenarioRecorder::ScenarioRecorder() = default;

// After a completed Run there is no engine left and this does nothing.
ScenarioRecorder::~ScenarioRecorder() { Close(); }

// Plays a script line by line. Each `engine` command starts a new segment, the commands after it
// add steps and checkpoints to that segment, and what the driver would print gathers in out_.
// Blank lines are skipped, and a ScriptError ends the script but keeps all that came before it.
void ScenarioRecorder::Run(const std::string& script) {
  // As in a fresh driver: the sequence as if seeded with 1, the zigzag
  // phase at its start.
  engine::Srand(1);
  // Neither the sequence nor the phase belongs to an engine object, so without these resets a
  // script's result would depend on what ran before it.
  GravokHex::ResetZigzagPhase();
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> words = sim::SplitWords(line);
    if (words.empty()) continue;
    try {
      Execute(words);
    } catch (const sim::ScriptError&) {
      break;  // the driver stops here too
    }
  }
  // Reached after an error too, so the last segment still gets its replay.
  Close();
}

// Ends the current engine's game and stores its replay in the segment that Build opened for it.
// Without an engine it does nothing, so it may be called twice. Score and Lines have to be read
// before the engine goes.
void ScenarioRecorder::Close() {
  if (!engine_) return;
  if (engine_->GameOver)
    recorder_.Finish(engine_->Score, engine_->Lines);
  else
    recorder_.Abandon();
  // One of the two calls above has just ended the recording, so there is a finished replay to
  // point to. It is copied because the recorder is used again for the next engine.
  segments_.back().Replay = *recorder_.Finished();
  engine_.reset();
}

void ScenarioRecorder::Build(CellShape grid, int cols, int rows, int cellCount, int kinds, bool quiet) {
  // Comes first, while the recorder and the last segment still belong to the old engine.
  Close();
  grid_ = grid;
  quiet_ = quiet;
  pictures_ = engine::kit::CellPictures::For(grid);
  image_ = QImage(engine::kit::BoardSize(grid, cols, rows), QImage::Format_ARGB32_Premultiplied);
  image_.fill(engine::kit::kCanvasColour);
  canvas_ = std::make_unique<canvas::Canvas>(image_);
  const engine::Environment environment{.Clock =
                                            [this] {
                                              // Each reading becomes a step of the replay.
                                              // Readings made while MakeEngine runs leave no
                                              // trace, because the recorder ignores calls until
                                              // Begin below.
                                              recorder_.ClockRead(clock_);
                                              return clock_;
                                            },
                                        .Pause =
                                            [this] {
                                              // Nothing waits here and clock_ stands still, so a
                                              // pause takes no time in the replay.
                                              if (!quiet_) out_ << "pause\n";
                                            }};
  // The engine is given pointers to the members of pictures_ and works on canvas_, so both must
  // stay in place until Close.
  engine_ = engine::MakeEngine(
      environment, *canvas_,
      {grid, cols, rows, cellCount, kinds, {&pictures_.Filled, &pictures_.Empty, &pictures_.Deleted}});
  // A handler also for quiet engines: the replay keeps the pieces and the
  // removals either way; only the printing is the driver's.
  engine_->OnEvent = [this](GravokRoot& sender, EventCode code, std::int32_t argument) {
    if (code == EventCode::EvNewPiece) recorder_.Note(Op::Piece, sender.Kind, sender.NextKind);
    if (code == EventCode::EvLinesRemoved) recorder_.Note(Op::Lines, argument);
    if (quiet_) return;
    out_ << "event " << EventName(code);
    if (code == EventCode::EvRepaint) {
      const canvas::Rect& r = sender.DirtyRect;
      out_ << ' ' << r.Left << ' ' << r.Top << ' ' << r.Right << ' ' << r.Bottom;
      // Cleared once printed, so the next repaint starts from an empty area. A quiet engine
      // returns earlier and keeps its rectangle for the `dirty` command.
      sender.DirtyRect = canvas::Rect{};
    } else if (PrintsArgument(code)) {
      out_ << ' ' << argument;
    }
    out_ << '\n';
  };
  replay::Header start;
  start.GameType = GameTypeOf(grid, cellCount);
  start.Cols = cols;
  start.Rows = rows;
  start.Diagonal = engine_->Diagonal;
  // Taken before any command reaches the new engine, so the replay starts from the same random
  // state and phase. An `srand` ahead of `engine` is included.
  const engine::RulesState rules = engine::RulesState::Current();
  start.RandomState = rules.Random;
  start.ZigzagPhase = rules.ZigzagPhase;
  // Gives the time directly, not through the engine's clock above; otherwise timing a step would
  // itself record a clock reading.
  recorder_.Begin(start, [this] { return clock_; });
  // The replay is filled in by Close, the checkpoints by the commands that print the state.
  segments_.push_back({{}, {}, quiet});
}

// Prints what `show`, `cells` or `well` prints, from its arguments alone; a command that is
// neither of the first two draws the well.
std::string ScenarioRecorder::State(const GravokRoot& e, CellShape grid, const std::string& command) {
  std::ostringstream out;
  if (command == "show") {
    out << "score " << e.Score << " lines " << e.Lines << " piece " << e.PieceX << ' ' << e.PieceY << " kind "
        << e.Kind << " next " << e.NextKind << " over " << (e.GameOver ? 1 : 0) << '\n';
  } else if (command == "cells") {
    out << "cells";
    for (int i = 0; i < e.CellCount; ++i) out << ' ' << e.PieceX + e.CellX[i] << ',' << e.PieceY + e.CellY[i];
    out << '\n';
  } else {
    for (int r = 0; r < e.Rows; ++r) {
      std::string row(static_cast<std::size_t>(e.Cols), '.');
      for (int c = 0; c < e.Cols; ++c) {
        char& ch = row[static_cast<std::size_t>(c)];
        // On the hexagonal grid a cell exists only where column and row are both even or both odd:
        // column 1 of row 1 is a cell, column 1 of row 0 is a gap.
        if (grid == CellShape::Hexagonal && ((c - r) & 1) != 0)
          ch = ' ';
        else if (e.Cells[c][r] != 0)
          ch = '#';
      }
      // The piece is drawn last and covers filled cells. Parts of it outside the well are left
      // out, which matters because `place` can put it up to 1000 cells away.
      for (int i = 0; i < e.CellCount; ++i) {
        // Added in 64 bits so that the sum cannot overflow.
        const std::int64_t c = std::int64_t{e.PieceX} + e.CellX[i];
        if (std::int64_t{e.PieceY} + e.CellY[i] == r && c >= 0 && c < e.Cols)
          row[static_cast<std::size_t>(c)] = '@';
      }
      out << row << '\n';
    }
  }
  return out.str();
}

// Carries out one command. Whatever changes the game goes through Record or Note as well, or the
// replay would drift from the engine; commands that only ask print and add no step.
void ScenarioRecorder::Execute(const std::vector<std::string>& words) {
  const sim::Arguments args(words);
  const std::string& command = words.front();
  if (command == "engine") {
    const CellShape grid = args.Word(0) == "hex" ? CellShape::Hexagonal : CellShape::Square;
    // A sixth argument, whatever it says, makes the engine quiet.
    Build(grid, static_cast<int>(args.Integer(1, 1, 25, "COLS")),
          static_cast<int>(args.Integer(2, 1, 100, "ROWS")), static_cast<int>(args.Integer(3, 4, 5, "CELLS")),
          static_cast<int>(args.Integer(4, 1, 25, "KINDS")), args.Count() == 6);
    return;
  }
  if (command == "clock") {
    args.ExpectCount(1);
    // No step is noted; the new time shows in the steps that follow.
    clock_ = static_cast<std::uint32_t>(args.Integer(0, 0, 4294967295, "MS"));
    return;
  }
  if (command == "srand") {
    args.ExpectCount(1);
    engine::Srand(static_cast<std::uint32_t>(args.Integer(0, 0, 4294967295, "S")));
    return;
  }
  if (command == "rand") {
    args.ExpectCount(0);
    out_ << "rand " << engine::Rand() << '\n';
    return;
  }
  // The commands above work without an engine, those below need one. The error ends the script in
  // Run.
  if (!engine_) throw sim::ScriptError("no engine");
  GravokRoot& e = *engine_;
  replay::Recorder& r = recorder_;
  if (command == "diagonal") {
    args.ExpectCount(1);
    e.Diagonal = args.Integer(0, 0, 1, "V") == 1;
    r.Note(Op::Diagonal, e.Diagonal);
  } else if (command == "newgame") {
    args.ExpectCount(0);
    r.Record(Op::NewGame, 0, [&] {
      e.NewGame();
      return 1;
    });
  } else if (command == "spawn") {
    args.ExpectCount(1);
    const int k = static_cast<int>(args.Integer(0, -kMove, kMove, "K"));
    r.Record(Op::Spawn, k, [&] {
      e.SpawnPiece(k);
      return 1;
    });
  } else if (command == "side" || command == "down" || command == "rotate") {
    args.ExpectCount(1);
    const int n = static_cast<int>(args.Integer(0, -kMove, kMove, "N"));
    const Op op = command == "side" ? Op::Side : command == "down" ? Op::Down : Op::Rotate;
    Result(r.Record(op, n, [&] {
      return op == Op::Side ? e.MoveSideways(n) : op == Op::Down ? e.MoveDown(n) : e.Rotate(n);
    }));
  } else if (command == "remove") {
    args.ExpectCount(0);
    Result(r.Record(Op::Remove, 0, [&] { return e.RemoveLines(); }));
  } else if (command == "set") {
    args.ExpectCount(3);
    const auto c = static_cast<int>(args.Integer(0, 0, e.Cols - 1, "C"));
    const auto row = static_cast<int>(args.Integer(1, 0, e.Rows - 1, "R"));
    const auto v = static_cast<int>(args.Integer(2, 0, 1, "V"));
    // Written straight into the well, past the engine's own calls, so the step has to be noted by
    // hand.
    e.Cells[c][row] = v;
    r.Note(Op::Set, c, row, v);
  } else if (command == "fill") {
    const auto row = static_cast<int>(args.Integer(0, 0, e.Rows - 1, "R"));
    // One bit for each column left alone. COLS is at most 25, so 32 bits are enough. `fill 0 3`
    // gives 8, and row 0 is filled except for column 3, which keeps what it held.
    std::uint32_t kept = 0;
    for (std::size_t i = 1; i < args.Count(); ++i) kept |= 1u << args.Integer(i, 0, e.Cols - 1, "C");
    for (int c = 0; c < e.Cols; ++c)
      if (!((kept >> c) & 1u) && (grid_ == CellShape::Square || ((c - row) & 1) == 0)) e.Cells[c][row] = 1;
    r.Note(Op::Fill, row, static_cast<std::int32_t>(kept));
  } else if (command == "place") {
    args.ExpectCount(2);
    e.PieceX = static_cast<int>(args.Integer(0, -kMove, kMove, "X"));
    e.PieceY = static_cast<int>(args.Integer(1, -kMove, kMove, "Y"));
    r.Note(Op::Place, e.PieceX, e.PieceY);
  } else if (command == "show" || command == "cells" || command == "well") {
    args.ExpectCount(0);
    out_ << State(e, grid_, command);
    // Ties the printed state to the number of steps recorded so far, which is the place in the
    // replay where it must be found again.
    segments_.back().Checkpoints.push_back({r.StepCount(), command});
  } else if (command == "autoplay") {
    args.ExpectCount(1);
    const std::int64_t pieces = args.Integer(0, 0, 1000000, "P");
    RecordedMoves moves(e, r);
    for (std::int64_t i = 0; i < pieces; ++i) {
      // Time moves on by 17 ms for each piece and not within one, so all moves of a piece carry
      // the same time.
      clock_ += 17;
      engine::kit::AutoplayPiece(e, moves, grid_, i);
    }
    out_ << State(e, grid_, "show");
    segments_.back().Checkpoints.push_back({r.StepCount(), "show"});
  } else if (command == "origin") {
    int c = static_cast<int>(args.Integer(0, -kMove, kMove, "C"));
    int row = static_cast<int>(args.Integer(1, -kMove, kMove, "R"));
    const QPoint p = e.CellOrigin(c, row);
    out_ << "origin " << p.x() << ' ' << p.y() << ' ' << c << '\n';
  } else if (command == "bounds" || command == "dirty") {
    // Only reads the rectangle; `dirty` does not clear it.
    const canvas::Rect b = command == "bounds" ? e.PieceBounds() : e.DirtyRect;
    out_ << command << ' ' << b.Left << ' ' << b.Top << ' ' << b.Right << ' ' << b.Bottom << '\n';
  } else if (command == "size") {
    args.ExpectCount(0);
    out_ << "size " << e.BoardWidth() << ' ' << e.BoardHeight() << '\n';
  }
}
