// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/verify/Replayer.h"

#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "replay/Words.h"

namespace replay::verify {

// Re-plays a recorded game through the engine and stops at the first point where the two differ.
// Run walks the body and PlayNext handles one top-level line. While a call runs, the engine comes
// back through ReadClock and EngineEvent, which take the clock, piece and removal lines belonging
// to that call. They all move the one cursor next_, so the engine must ask for the lines in the
// order in which they stand. The first failure stays in mismatch_, and later ones are ignored.
QString Mismatch::Text() const {
  return Line == 0 ? What : QStringLiteral("line %1: %2").arg(Line).arg(What);
}

namespace {

QString Word(Op op) {
  const std::string_view w = words::Of(op).Word;
  return QString::fromLatin1(w.data(), static_cast<qsizetype>(w.size()));
}

// The call as its line reads: "side -1", "fall".
QString CallText(const Step& s) {
  switch (s.What) {
    case Op::Side:
    case Op::Rotate:
    case Op::Down: return Word(s.What) + QLatin1Char(' ') + QString::number(s.A);
    default: return Word(s.What);
  }
}

// What the engine did with a call whose result differs from the replay's.
QString ResultMismatch(const Step& s, bool zero) {
  const QString call = QLatin1Char('\'') + CallText(s) + QLatin1Char('\'');
  // zero is the engine's own result, so the replay's is the opposite. For a downward step 0 means
  // that the piece landed, for the other calls that the move was refused.
  if (IsStepDown(s.What))
    return zero ? QStringLiteral("%1 lands the piece, but the replay says it moved down").arg(call)
                : QStringLiteral("%1 moves the piece down, but the replay says it landed").arg(call);
  return zero ? QStringLiteral("the engine refuses %1, but the replay says it was made").arg(call)
              : QStringLiteral("the engine makes %1, but the replay says it was refused").arg(call);
}

}  // namespace

Replayer::Replayer(const Replay& replay) : replay_(replay) {
  const Header& h = replay.Start;
  const engine::GameTypeSetup& type = engine::kGameTypes[static_cast<std::size_t>(h.GameType)];
  const engine::Environment environment{.Clock = [this] { return ReadClock(); }, .Pause = {}};
  // No pictures: the board has no pixels, so there is no background to
  // keep and nothing to draw. A picture for removed lines all the same
  // (an empty one, never drawn): with one, the engine marks full lines
  // before it removes them, and reports that as the game's engine does.
  engine_ = engine::MakeEngine(
      environment, canvas_,
      {type.Grid, h.Cols, h.Rows, type.CellCount, type.KindCount, {nullptr, nullptr, &unseen_}});
  engine_->DrawEnabled = false;
  engine_->Diagonal = h.Diagonal;
  // Attached only once the engine is built, so that nothing its constructor reports is matched
  // against the body.
  engine_->OnEvent = [this](GravokRoot& sender, EventCode code, std::int32_t argument) {
    EngineEvent(sender, code, argument);
  };
  // Comes after the engine is built: whatever the constructor did to the rules' state is
  // overwritten, and the first recorded call starts from the header's.
  engine::RulesState{.Random = h.RandomState, .ZigzagPhase = h.ZigzagPhase}.Apply();
  constructing_ = false;
}

Replayer::~Replayer() = default;

std::optional<Mismatch> Replayer::Run() {
  while (!mismatch_ && next_ < replay_.Body.size()) {
    PlayNext();
    // One turn may use up several lines. If the call at index 0 takes a clock reading and a piece,
    // next_ is 3 and AfterStep is given 2.
    if (!mismatch_ && AfterStep) AfterStep(next_ - 1);
  }
  return mismatch_;
}

void Replayer::Fail(const Step* at, QString what) {
  if (mismatch_) return;
  mismatch_ = Mismatch{at ? at->Line : replay_.Finish.Line, std::move(what)};
}

// Looks at the very next line and no further. A line of another op stays where it is and nothing
// is reported here, so the caller decides whether its absence is a failure.
const Step* Replayer::Take(Op op) {
  if (mismatch_) return nullptr;
  if (next_ < replay_.Body.size() && replay_.Body[next_].What == op) return &replay_.Body[next_++];
  return nullptr;
}

std::uint32_t Replayer::ReadClock() {
  const std::uint32_t start = replay_.Start.ClockStart;
  // The engine's constructor draws a first piece that NewGame replaces.
  if (constructing_ || mismatch_) return start;
  // The reading is counted from the start, and the cast keeps the low 32 bits, so the clock wraps:
  // a start of 4294967290 and a time of 10 give 4.
  if (const Step* s = Take(Op::Clock)) return static_cast<std::uint32_t>(start + s->Time);
  // Blames the line that stands where the reading should be or, at the end of the body, the call
  // being re-played. The engine still gets a value, as it has to finish its call.
  Fail(next_ < replay_.Body.size() ? &replay_.Body[next_] : &replay_.Body[current_],
       QStringLiteral("the engine reads the clock here, but the replay has no reading"));
  return start;
}

void Replayer::EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument) {
  // Told before the event is matched, so a listener also hears of the event that fails and of
  // those after it.
  if (OnEvent) OnEvent(code, argument);
  if (mismatch_) return;
  const Step* here = next_ < replay_.Body.size() ? &replay_.Body[next_] : nullptr;
  switch (code) {
    case EventCode::EvNewPiece: {
      const Step* piece = Take(Op::Piece);
      if (!piece) {
        Fail(here ? here : &replay_.Body[current_],
             QStringLiteral("the engine deals a piece here, but the replay names none"));
        return;
      }
      if (piece->A != sender.Kind || piece->B != sender.NextKind) {
        Fail(piece,
             QStringLiteral("the engine deals kind %1 with kind %2 next, but the replay says %3 with %4 next")
                 .arg(sender.Kind)
                 .arg(sender.NextKind)
                 .arg(piece->A)
                 .arg(piece->B));
        return;
      }
      ++pieces_;
      // The session's step of a new piece in "Full manual" comes right here.
      if (next_ < replay_.Body.size() && replay_.Body[next_].What == Op::Step) PlayCall(next_++);
      break;
    }
    case EventCode::EvLinesRemoved: {
      const Step* lines = Take(Op::Lines);
      if (!lines) {
        Fail(here ? here : &replay_.Body[current_],
             QStringLiteral("the engine removes %1 lines here, but the replay has no removal").arg(argument));
        return;
      }
      if (lines->A != argument) {
        Fail(lines, QStringLiteral("the engine removes %1 lines, but the replay says %2")
                        .arg(argument)
                        .arg(lines->A));
        return;
      }
      break;
    }
    case EventCode::EvGameOver:
      if (!gameOverAt_) gameOverAt_ = current_;
      break;
    default: break;
  }
}

void Replayer::PlayNext() {
  // The cursor moves on before the call, because the engine's requests during the call must find
  // the lines after it.
  const std::size_t index = next_++;
  current_ = index;
  const Step& s = replay_.Body[index];
  switch (s.What) {
    // Clock, piece, removal and step lines are taken while a call runs. One that turns up here was
    // left over: no call asked for it.
    case Op::Clock:
      Fail(&s, QStringLiteral("the replay has a clock reading the engine does not take"));
      return;
    case Op::Piece: Fail(&s, QStringLiteral("the replay names a piece the engine does not deal")); return;
    case Op::Lines:
      Fail(&s, QStringLiteral("the replay has a removal of lines the engine does not make"));
      return;
    case Op::Step: Fail(&s, QStringLiteral("'step' comes only as a new piece appears")); return;
    case Op::Diagonal: engine_->Diagonal = s.A != 0; break;
    case Op::Set: engine_->Cells[s.A][s.B] = s.C; break;
    case Op::Fill:
      // A is the row and B a mask of the columns to leave alone: B = 5 keeps columns 0 and 2. Off
      // the square grid a column has a cell only where it is as odd or even as the row, so row 3
      // has cells in columns 1, 3, 5 and so on.
      for (int c = 0; c < engine_->Cols; ++c) {
        const bool kept = ((static_cast<std::uint32_t>(s.B) >> c) & 1u) != 0;
        const bool cell = engine::kGameTypes[static_cast<std::size_t>(replay_.Start.GameType)].Grid ==
                              engine::CellShape::Square ||
                          ((c - s.A) & 1) == 0;
        if (!kept && cell) engine_->Cells[c][s.A] = 1;
      }
      break;
    case Op::Place:
      engine_->PieceX = s.A;
      engine_->PieceY = s.B;
      break;
    default:
      if (IsCall(s.What)) PlayCall(index);
      break;  // the session's lines leave the engine alone
  }
}

void Replayer::PlayCall(std::size_t index) {
  const Step& s = replay_.Body[index];
  const int result = Call(s);
  // If the engine parted from the replay inside the call, that earlier point is the one to report.
  if (mismatch_) return;
  // Calls whose result the replay keeps must give it again.
  if (!words::Of(s.What).ZeroWord.empty() && (result == 0) != s.Zero) {
    Fail(&s, ResultMismatch(s, result == 0));
  }
}

int Replayer::Call(const Step& s) {
  GravokRoot& e = *engine_;
  switch (s.What) {
    // Calls without a result of their own give 1, so that they never read as refused.
    case Op::NewGame: e.NewGame(); return 1;
    case Op::Side: return e.MoveSideways(s.A);
    case Op::Rotate: return e.Rotate(s.A);
    case Op::Fall:
    case Op::Drop:
    // A timer's fall, a step of a drop and a new piece's step are the same move to the engine; the
    // rows are not told apart here.
    case Op::Step: return e.MoveDown(1);
    case Op::Down: return e.MoveDown(s.A);
    case Op::Swap:
      e.ErasePiece();
      e.SpawnPiece(e.NextKind);
      e.DrawPiece();
      return 1;
    case Op::Spawn: e.SpawnPiece(s.A); return 1;
    case Op::Remove: return e.RemoveLines();
    default: return 1;
  }
}

}  // namespace replay::verify
