// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cup's verdict: a tournament game played through the session is
// verified; every kind of alteration, forgery and damage is refused, each
// with its reason; the fall's timing holds through pauses as the fixed
// timer keeps it, and nothing looser.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "SessionPlayer.h"
#include "replay/Compression.h"
#include "replay/Format.h"
#include "replay/verify/Verify.h"

namespace {

using replay::Op;
using replay::verify::Claim;
using replay::verify::Limits;
using replay::verify::Verdict;
using replay::verify::Verify;
using testkit::Habits;
using testkit::SessionPlayer;

constexpr int kClassic = 2;

// What a player does in the games below: thinking, keys, pauses, the
// window left for a while, F12 held through some removals.
Habits Player(std::uint32_t seed) {
  return {.Seed = seed, .CautiousEvery = 8, .PauseEvery = 20, .AwayEvery = 30, .F12Every = 4};
}

replay::Replay PlayTournament(int type, const Habits& habits, int pieces = 80) {
  SessionPlayer player({.GameType = type, .Diagonal = type < 2}, habits);
  return player.Play(pieces);
}

// A game that verifies, played once for every test below.
const replay::Replay& Honest() {
  static const replay::Replay r = PlayTournament(kClassic, Player(21));
  return r;
}

std::vector<std::string> LinesOf(const QByteArray& text) {
  std::vector<std::string> lines;
  std::istringstream in(text.toStdString());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

QByteArray Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return QByteArray::fromStdString(text);
}

// The text with the first line that contains `what` (after `play` when
// inBody) changed by `change`.
QByteArray EditFirst(const QByteArray& text, const std::string& what,
                     const std::function<void(std::string&)>& change, bool inBody = true) {
  std::vector<std::string> lines = LinesOf(text);
  bool body = !inBody;
  for (std::string& line : lines) {
    if (line == "play") body = true;
    if (body && line.find(what) != std::string::npos) {
      change(line);
      break;
    }
  }
  return Join(lines);
}

QByteArray Replace(const QByteArray& text, const std::string& what, const std::string& by,
                   bool inBody = true) {
  return EditFirst(
      text, what, [&](std::string& line) { line.replace(line.find(what), what.size(), by); }, inBody);
}

// Every time between lines times 5/4.
QByteArray Stretched(const QByteArray& text) {
  std::vector<std::string> lines = LinesOf(text);
  for (std::string& line : lines) {
    if (line.empty() || line[0] != '+') continue;
    const std::size_t blank = line.find(' ');
    const long ms = std::stol(line.substr(1, blank - 1));
    line = '+' + std::to_string(ms * 5 / 4) + line.substr(blank);
  }
  return Join(lines);
}

// The replay with a step moved: a hold's release comes after the next move
// of the piece, at its time (a hold whose next move comes before the next
// hold and the next fall).
QByteArray ReleasedLate(const replay::Replay& honest) {
  replay::Replay r = honest;
  std::vector<replay::Step>& body = r.Body;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i].What != Op::Release) continue;
    std::size_t move = i + 1;
    while (move < body.size() && body[move].What != Op::Side && body[move].What != Op::Rotate &&
           body[move].What != Op::Hold && body[move].What != Op::Fall)
      ++move;
    if (move == body.size() || body[move].What == Op::Hold || body[move].What == Op::Fall) continue;
    replay::Step release = body[i];
    release.Time = body[move].Time;
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(move) + 1, release);
    body.erase(body.begin() + static_cast<std::ptrdiff_t>(i));
    return replay::Write(r);
  }
  ADD_FAILURE() << "no hold followed by a move";
  return {};
}

// The clock's start one millisecond later: every reading one later.
QByteArray ClockLater(const QByteArray& text) {
  return EditFirst(
      text, "pieces clock ",
      [](std::string& line) { line = "pieces clock " + std::to_string(std::stoul(line.substr(13)) + 1); },
      false);
}

// The text up to the last whole line before 3/5 of it.
QByteArray CutShort(const QByteArray& text) {
  return text.left(text.lastIndexOf('\n', text.size() * 3 / 5) + 1);
}

std::string Garbage() {
  std::string bytes(4096, '\0');
  std::uint32_t x = 12345;
  for (char& c : bytes) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

TEST(Verify, AnHonestTournamentGameOfEitherGridIsVerified) {
  for (const int type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    const replay::Replay r =
        type == kClassic ? Honest() : PlayTournament(type, Player(30 + static_cast<std::uint32_t>(type)));
    const Verdict v = Verify(replay::Write(r), {type, r.Finish.Score});
    EXPECT_TRUE(v.Verified) << v.Reason.toStdString();
    EXPECT_EQ(v.Reason, QString());
    EXPECT_EQ(v.Score, r.Finish.Score);
    EXPECT_EQ(v.Lines, r.Finish.Lines);
    EXPECT_EQ(v.Pieces, std::count_if(r.Body.begin(), r.Body.end(),
                                      [](const replay::Step& s) { return s.What == Op::Piece; }));
    EXPECT_EQ(v.Identity.size(), 64);
    // Compressed as it travels.
    EXPECT_TRUE(Verify(replay::Compress(replay::Write(r)), {type, r.Finish.Score}).Verified);
  }
}

TEST(Verify, AlteredForgedAndDamagedReplaysAreRefusedWithTheirReason) {
  const replay::Replay& honest = Honest();
  const QByteArray text = replay::Write(honest);
  const std::int32_t score = honest.Finish.Score;
  const Claim claim{kClassic, score};
  struct Case {
    const char* what;
    QByteArray bytes;
    Claim claim;
    const char* reason;  // a part of the verdict's reason
    Limits limits = {};
  };
  const std::string over = "over " + std::to_string(score) + ' ' + std::to_string(honest.Finish.Lines);
  const std::string forged =
      "over " + std::to_string(score + 100) + ' ' + std::to_string(honest.Finish.Lines);
  const QByteArray gz = replay::Compress(text);
  // clang-format off
  const Case cases[] = {
      {"one move changed",       Replace(text, "side -1", "side 1"), claim, "does not re-play"},
      {"a piece kind changed",   EditFirst(text, "piece ", [](std::string& l) { l.back() = l.back() == '0' ? '1' : '0'; }),
                                 claim, "the engine deals kind"},
      {"a clock reading changed", ClockLater(text), claim, "the engine deals kind"},
      {"time stretched",         Stretched(text), claim, "the engine deals kind"},
      {"the fall slowed",        replay::Write(PlayTournament(kClassic, {.Seed = 21, .ThinkMin = 1500, .ThinkMax = 2500, .FallPercent = 125})),
                                 {kClassic, -1}, "does not keep the fall of tournament speed"},
      {"the fall sped up",       replay::Write(PlayTournament(kClassic, {.Seed = 22, .ThinkMin = 1500, .ThinkMax = 2500, .FallPercent = 80})),
                                 {kClassic, -1}, "early"},
      {"the fall 4 % slow",      replay::Write(PlayTournament(kClassic, {.Seed = 23, .ThinkMin = 1500, .ThinkMax = 2500,
                                                                              .FallPercent = 104}, 60)),
                                 {kClassic, -1}, "on average"},
      {"a whole period after a pause", replay::Write(PlayTournament(kClassic, {.Seed = 24, .PauseEvery = 5,
                                                                              .ResumeWholePeriod = true})),
                                 {kClassic, -1}, "does not come"},
      {"a move while paused",    ReleasedLate(PlayTournament(kClassic, {.Seed = 25, .PauseEvery = 6, .BackMs = 0})),
                                 {kClassic, -1}, "the piece moves while the fall is held"},
      {"the score edited",       Replace(text, over, forged), {kClassic, score + 100}, "Re-played, the game ends with a score of"},
      {"another score claimed",  text, {kClassic, 32767}, "The replay ends with a score of"},
      {"another game type",      text, {3, score}, "not Classic quinzo"},
      {"truncated",              CutShort(text), claim, "cut short"},
      {"truncated in a line",    text.left(text.size() * 3 / 5), claim, "cannot be read"},
      {"compressed, truncated",  gz.left(gz.size() / 2), claim, "damaged"},
      {"oversized",              text, claim, "larger than", {.MaxBytes = static_cast<std::size_t>(text.size()) - 1}},
      {"too many steps",         text, claim, "more than", {.MaxSteps = honest.Body.size() - 1}},
      {"garbage",                QByteArray::fromStdString(Garbage()), claim, "not a replay"},
      {"empty",                  QByteArray(), claim, "not a replay"},
      {"a training game",        Replace(text, "tournament 1", "tournament 0", false), claim, "training game"},
      {"a Small glass",          Replace(text, "well 10 20", "well 8 20", false), claim, "glass is 8 x 20"},
      {"another speed",          Replace(text, "speed 6", "speed 3", false), claim, "Tournament speed"},
      {"the next piece shown",   Replace(text, "preview 0", "preview 1", false), claim, "shows the next piece"},
      {"diagonal moves",         Replace(text, "diagonal 0", "diagonal 1", false), claim, "diagonal moves"},
      {"a swap",                 Replace(text, "dropped", "dropped\nswap"), claim, "no piece swap"},
      {"a test's edit",          Replace(text, "dropped", "dropped\nfill 19"), claim, "a test script's"},
      {"two steps at once",      Replace(text, "side -1", "side -2"), claim, "one column at a time"},
      {"abandoned",              Replace(text, over, "abandoned"), claim, "abandoned"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Claim claimed = c.claim;
    if (claimed.Score == -1) {
      // A game of its own: its own score, so that only its timing is wrong.
      const auto read = replay::Read(c.bytes);
      claimed.Score = std::get<replay::Replay>(read).Finish.Score;
    }
    const Verdict v = Verify(c.bytes, claimed, c.limits);
    EXPECT_FALSE(v.Verified);
    EXPECT_NE(v.Reason.indexOf(QLatin1String(c.reason)), -1) << v.Reason.toStdString();
  }
}

TEST(Verify, TheReasonSaysWhatDidNotMatchInPlainWords) {
  const replay::Replay& honest = Honest();
  const Verdict v = Verify(replay::Write(honest), {kClassic, 32767});
  EXPECT_EQ(v.Reason,
            QStringLiteral("The replay ends with a score of %1, not 32767.").arg(honest.Finish.Score));
}

// One played game however it is sent: as text or compressed, with comments,
// in a round, or with a clock that started 32 s later (the pieces depend on
// its milliseconds modulo 32000 only).
TEST(Verify, TheSameGameSentAgainHasTheSameIdentity) {
  const replay::Replay& honest = Honest();
  const QByteArray text = replay::Write(honest);
  const std::int32_t score = honest.Finish.Score;
  const QByteArray identity = Verify(text, {kClassic, score}).Identity;
  replay::Replay later = honest;
  later.Start.ClockStart += 32000;
  later.Start.Round = 4;
  for (const QByteArray& again : {replay::Compress(text),
                                  EditFirst(
                                      text, "play",
                                      [](std::string& l) {
                                        if (l == "play") l = "# sent again\nplay";
                                      },
                                      false),
                                  replay::Write(later)}) {
    const Verdict v = Verify(again, {kClassic, score});
    EXPECT_TRUE(v.Verified) << v.Reason.toStdString();
    EXPECT_EQ(v.Identity, identity);
  }
  const replay::Replay other = PlayTournament(kClassic, Player(99));
  EXPECT_NE(Verify(replay::Write(other), {kClassic, other.Finish.Score}).Identity, identity);
}

}  // namespace

namespace {

// The benchmark's games, as the repository keeps them: a long game of each
// grid, played through the session, read and verified as the cup would.
TEST(Verify, TheBenchmarksThousandPieceGamesAreVerified) {
  for (const int type : {2, 0}) {
    SCOPED_TRACE(type);
    QFile file(QStringLiteral(GRAVOK_SOURCE_DIR "/bench/games/tournament-%1.replay.gz").arg(type));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto read = replay::Read(bytes);
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(read));
    const replay::Replay& r = std::get<replay::Replay>(read);
    const Verdict v = Verify(bytes, {type, r.Finish.Score});
    EXPECT_TRUE(v.Verified) << v.Reason.toStdString();
    EXPECT_GT(v.Pieces, 1000);
    EXPECT_GT(v.Lines, 300);
  }
}

}  // namespace
