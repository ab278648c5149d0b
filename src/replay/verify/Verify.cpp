// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/verify/Verify.h"

#include <variant>

#include "engine/GameTypes.h"
#include "replay/Format.h"
#include "replay/Identity.h"
#include "replay/Words.h"
#include "replay/verify/Replayer.h"
#include "settings/GameState.h"

namespace replay::verify {
namespace {

// Decides whether a replay proves a claimed tournament result, with the cheap checks first. The
// bytes are read within the limits, then the header, the body's lines and the recorded score are
// held against the claim, and only then is the game re-played and its fall timed. A check that
// fails writes its reason and returns at once, so the verdict keeps what was filled in up to there
// and Verified is set only at the very end. The timing check needs a re-play without a mismatch
// and so must stay behind it.
constexpr int kStandardSize = GameState::Standard;

QString TypeName(int type) {
  // A type outside the table is named by its number, as the claim may hold any integer.
  if (type < 0 || type >= static_cast<int>(engine::kGameTypes.size()))
    return QStringLiteral("game type %1").arg(type);
  return QString::fromLatin1(engine::kGameTypes[static_cast<std::size_t>(type)].Name);
}

QString Sentence(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
  return text;
}

QString LineText(std::uint32_t line, const QString& what) {
  return Sentence(line == 0 ? what : QStringLiteral("line %1 of the replay: %2").arg(line).arg(what));
}

// The first way the header is not a tournament game's of the claim's type,
// or an empty string.
QString HeaderBroken(const Header& h, const Claim& claim) {
  if (!h.Tournament) return QStringLiteral("The replay is of a training game.");
  if (h.GameType != claim.GameType)
    return QStringLiteral("The replay is of %1, not %2.").arg(TypeName(h.GameType), TypeName(claim.GameType));
  // The expected size is looked up by the type's grid, so each game type is held to the Standard
  // glass of its own cell shape.
  const engine::GameTypeSetup& type = engine::kGameTypes[static_cast<std::size_t>(h.GameType)];
  const engine::WellSize standard = engine::WellSizeOf(type.Grid, kStandardSize);
  if (h.Cols != standard.Cols || h.Rows != standard.Rows)
    return QStringLiteral("The replay's glass is %1 x %2, not the Standard %3 x %4 of tournament play.")
        .arg(h.Cols)
        .arg(h.Rows)
        .arg(standard.Cols)
        .arg(standard.Rows);
  if (h.Speed != GameState::TournamentSpeed)
    return QStringLiteral("The replay is not played at Tournament speed.");
  if (h.Preview) return QStringLiteral("The replay shows the next piece, which tournament play does not.");
  const bool hex = type.Grid == engine::CellShape::Hexagonal;
  // Diagonal moves must be on for the hexagonal grid and off for any other, so a difference either
  // way breaks the rule; hex then tells which way it was.
  if (h.Diagonal != hex)
    return hex ? QStringLiteral(
                     "The replay moves without diagonal moves, which tournament play has on the hexagonal "
                     "grid.")
               : QStringLiteral(
                     "The replay has diagonal moves, which tournament play does not on the square grid.");
  return {};
}

// The first line of the body that a tournament game cannot have, or an
// empty string.
QString BodyBroken(const Replay& r) {
  // Emptiness is tested first because front() needs an element. With no body line to name, the
  // finish line is reported.
  if (r.Body.empty() || r.Body.front().What != Op::NewGame)
    return LineText(r.Body.empty() ? r.Finish.Line : r.Body.front().Line,
                    QStringLiteral("a game's replay begins with 'newgame'"));
  for (std::size_t i = 0; i < r.Body.size(); ++i) {
    const Step& s = r.Body[i];
    // Puts the op's word in quotes. The word is a view with a length of its own, so the size is
    // passed along instead of relying on a closing zero.
    const auto quoted = [&s] {
      const std::string_view word = words::Of(s.What).Word;
      return QLatin1Char('\'') + QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())) +
             QLatin1Char('\'');
    };
    switch (s.What) {
      case Op::NewGame:
        // The first line is known to be 'newgame' by now, so one at a later index would start
        // another game in the same replay.
        if (i > 0) return LineText(s.Line, QStringLiteral("a second 'newgame' in one game's replay"));
        break;
      case Op::Side:
        if (s.A != 1 && s.A != -1)
          return LineText(s.Line, QStringLiteral("the game moves a piece one column at a time"));
        break;
      case Op::Rotate:
        if (s.A != 1) return LineText(s.Line, QStringLiteral("the game turns a piece one step at a time"));
        break;
      case Op::Swap: return LineText(s.Line, QStringLiteral("tournament play has no piece swap"));
      case Op::Step:
      case Op::Speed:
      case Op::Shift:
      case Op::Diagonal:
        return LineText(s.Line, QStringLiteral("%1 has no place in tournament play").arg(quoted()));
      case Op::Spawn:
      case Op::Down:
      case Op::Remove:
      case Op::Set:
      case Op::Fill:
      case Op::Place:
        return LineText(s.Line, QStringLiteral("%1 is a test script's, not a game's").arg(quoted()));
      // Ops not named above pass. Clock readings, pieces and removals among them can only be
      // judged by the re-play, which needs the engine.
      default: break;
    }
  }
  return {};
}

// The first way the replay is not a tournament game of the claim's type,
// or an empty string.
QString RulesBroken(const Replay& r, const Claim& claim) {
  if (QString broken = HeaderBroken(r.Start, claim); !broken.isEmpty()) return broken;
  if (QString broken = BodyBroken(r); !broken.isEmpty()) return broken;
  // This is only what the replay says of itself; whether the engine's game really ended is asked
  // after the re-play.
  if (!r.Finish.Over) return QStringLiteral("The replay ends with the game abandoned, not over.");
  return {};
}

}  // namespace

Verdict Verify(QByteArrayView bytes, const Claim& claim, const Limits& limits) {
  Verdict verdict;
  std::variant<Replay, ReadError> read =
      Read(bytes, {.MaxBytes = limits.MaxBytes, .MaxSteps = limits.MaxSteps});
  if (const ReadError* error = std::get_if<ReadError>(&read)) {
    verdict.Reason = QStringLiteral("The replay cannot be read: %1.").arg(error->Text());
    return verdict;
  }
  // A reference into read, and the re-player keeps one to the same replay, so read must outlive
  // them both.
  const Replay& replay = std::get<Replay>(read);
  // Filled in before the rules are checked, so that a refused replay still carries its identity
  // and its recorded duration.
  verdict.Identity = Identity(replay);
  verdict.DurationMs = replay.Finish.Time;

  if (QString broken = RulesBroken(replay, claim); !broken.isEmpty()) {
    verdict.Reason = broken;
    return verdict;
  }
  // Compares two stated scores, which saves re-playing a game that could not prove the claim
  // anyway.
  if (replay.Finish.Score != claim.Score) {
    verdict.Reason = QStringLiteral("The replay ends with a score of %1, not %2.")
                         .arg(replay.Finish.Score)
                         .arg(claim.Score);
    return verdict;
  }

  Replayer replayer(replay);
  if (const std::optional<Mismatch> m = replayer.Run()) {
    verdict.Reason = QStringLiteral("The replay does not re-play: %1.").arg(m->Text());
    return verdict;
  }
  const GravokRoot& e = replayer.Engine();
  // Taken from the engine, not from the replay's finish, and set before the remaining checks, so a
  // verdict refused below still shows what the game came to.
  verdict.Score = e.Score;
  verdict.Lines = e.Lines;
  verdict.Pieces = replayer.Pieces();
  if (!replayer.GameOverAt()) {
    verdict.Reason = QStringLiteral("The replay ends before its game is over.");
    return verdict;
  }
  if (*replayer.GameOverAt() + 1 != replay.Body.size()) {
    verdict.Reason = LineText(replay.Body[*replayer.GameOverAt() + 1].Line,
                              QStringLiteral("the game is over, but the replay goes on"));
    return verdict;
  }
  // The recorded score already equals the claimed one here, so agreement with the engine proves
  // the claim as well.
  if (e.Score != replay.Finish.Score || e.Lines != replay.Finish.Lines) {
    verdict.Reason =
        QStringLiteral("Re-played, the game ends with a score of %1 and %2 lines, not %3 and %4.")
            .arg(e.Score)
            .arg(e.Lines)
            .arg(replay.Finish.Score)
            .arg(replay.Finish.Lines);
    return verdict;
  }
  if (const std::optional<Mismatch> m = CheckFallTiming(replay, limits.Fall)) {
    verdict.Reason =
        QStringLiteral("The replay does not keep the fall of tournament speed: %1.").arg(m->Text());
    return verdict;
  }
  verdict.Verified = true;
  return verdict;
}

}  // namespace replay::verify
