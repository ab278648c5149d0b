// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fall timer of tournament speed as the verifier holds a replay to it:
// each step when due, within its allowance; the rest of the period after a
// hold, and nothing looser; drops, removals and the window coming back.
#include <gtest/gtest.h>

#include <initializer_list>

#include "replay/verify/FallCheck.h"

namespace {

using replay::Op;

struct At {
  std::uint64_t Time;
  Op What;
  bool Zero = false;
  std::int32_t A = 0;
};

// A game's body from `newgame` at 0 on (times are absolute here).
replay::Replay Body(std::initializer_list<At> steps) {
  replay::Replay r;
  r.Start = {.GameType = 2, .Cols = 10, .Rows = 20, .Speed = 6, .Tournament = true};
  std::uint32_t line = 20;
  r.Body.push_back({.Time = 0, .Line = line++, .What = Op::NewGame});
  for (const At& s : steps)
    r.Body.push_back({.Time = s.Time, .A = s.A, .Line = line++, .What = s.What, .Zero = s.Zero});
  r.Finish = {.Over = true, .Time = r.Body.back().Time, .Line = line};
  return r;
}

constexpr std::uint64_t I0 = 999;  // the interval at 0 lines

TEST(FallCheck, TheIntervalIsTheSessionsForTournamentSpeed) {
  EXPECT_EQ(replay::verify::TournamentInterval(0), 999u);
  EXPECT_EQ(replay::verify::TournamentInterval(20), 907u);
  EXPECT_EQ(replay::verify::TournamentInterval(60), 280u);
  EXPECT_EQ(replay::verify::TournamentInterval(500), 100u) << "the timer's fastest";
}

TEST(FallCheck, StepsKeepTheTimerOrAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    replay::Replay replay;
    const char* refused;  // a part of the reason, or null: kept
  };
  // The first fall comes at 10 (a new game's period is not known); from
  // there the timer counts 999 ms.
  const std::uint64_t f = 10;
  // clang-format off
  const Case cases[] = {
      {"on time",                 Body({{f, Op::Fall}, {f + I0, Op::Fall}, {f + 2 * I0, Op::Fall}}), nullptr},
      {"late within 5 % + 30 ms", Body({{f, Op::Fall}, {f + I0 + 79, Op::Fall}}), nullptr},
      {"too late",                Body({{f, Op::Fall}, {f + I0 + 81, Op::Fall}}), "does not come"},
      {"too early",               Body({{f, Op::Fall}, {f + I0 - 81, Op::Fall}}), "81 ms early"},
      {"missed, then a move",     Body({{f, Op::Fall}, {f + 2 * I0, Op::Side, false, 1}}), "does not come"},
      {"a new game's first step late", Body({{I0 + 79 + 250 + 1, Op::Fall}}), "does not come"},
      // Held 300 ms into the period: 699 ms are left after the release.
      {"the rest after a hold",   Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 5300, Op::Release},
                                        {f + 5300 + 699, Op::Fall}}), nullptr},
      {"a whole period after a hold", Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 5300, Op::Release},
                                        {f + 5300 + I0, Op::Fall}}), "does not come"},
      {"the rest, and no more",   Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 5300, Op::Release},
                                        {f + 5300 + 699 + 81, Op::Fall}}), "does not come"},
      // A drop lands while the window is away: its count of 1 ms begins
      // while held, and the window repaints as it comes back.
      {"the window repaints as it comes back", Body({{f, Op::Fall}, {f + 200, Op::Drop}, {f + 210, Op::Hold},
                                        {f + 250, Op::Drop, true}, {f + 251, Op::Dropped}, {f + 3000, Op::Release},
                                        {f + 3000 + 150, Op::Fall}}), nullptr},
      {"a move while held",       Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 400, Op::Rotate, false, 1},
                                        {f + 500, Op::Release}}), "moves while the fall is held"},
      {"a fall while held",       Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 999, Op::Fall}}), "while the fall is held"},
      // A drop that lands: the next step comes at once.
      {"at once after a landing", Body({{f, Op::Fall}, {f + 200, Op::Drop}, {f + 250, Op::Drop, true},
                                        {f + 251, Op::Dropped}, {f + 253, Op::Fall}}), nullptr},
      {"late after a landing",    Body({{f, Op::Fall}, {f + 200, Op::Drop}, {f + 250, Op::Drop, true},
                                        {f + 251, Op::Dropped}, {f + 300, Op::Fall}}), "does not come"},
      {"a fall during a drop",    Body({{f, Op::Fall}, {f + 200, Op::Drop}, {f + 250, Op::Fall}}), "during a keyboard drop"},
      // A drop of one row counts the fall afresh with the interval it had.
      {"a cautious step counts afresh", Body({{f, Op::Fall}, {f + 900, Op::Drop}, {f + 900, Op::Dropped},
                                        {f + 900 + I0, Op::Fall}}), nullptr},
      // The removal's pauses: the count begins after them, with the new
      // interval (1 line: 996 ms).
      {"after a removal's pause", Body({{f, Op::Fall, true}, {f + 400, Op::Lines, false, 1}, {f + 400, Op::Clock},
                                        {f + 400, Op::Piece}, {f + 400 + 996, Op::Fall}}), nullptr},
      // From 234 lines on the interval stays at 100 ms: a period runs from
      // its tick, and a step whose removal outlasted it is followed at once.
      {"a removal outlasts the period", Body({{0, Op::Lines, false, 240}, {f, Op::Fall}, {f + 100, Op::Fall},
                                        {f + 200, Op::Fall, true}, {f + 600, Op::Lines, false, 1}, {f + 600, Op::Clock},
                                        {f + 600, Op::Piece}, {f + 601, Op::Fall}, {f + 701, Op::Fall}}), nullptr},
      {"a period counted from the removal's end", Body({{0, Op::Lines, false, 240}, {f, Op::Fall}, {f + 100, Op::Fall},
                                        {f + 200, Op::Fall, true}, {f + 600, Op::Lines, false, 1}, {f + 600, Op::Clock},
                                        {f + 600, Op::Piece}, {f + 700, Op::Fall}}), "does not come"},
      {"a drop begins while held", Body({{f, Op::Fall}, {f + 300, Op::Hold}, {f + 400, Op::Drop}}), "begins while the fall is held"},
      {"a drop runs on while held", Body({{f, Op::Fall}, {f + 300, Op::Drop}, {f + 320, Op::Hold}, {f + 350, Op::Drop},
                                        {f + 400, Op::Drop, true}, {f + 401, Op::Dropped}, {f + 3000, Op::Release},
                                        {f + 3002, Op::Fall}}), nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mismatch = replay::verify::CheckFallTiming(c.replay);
    if (!c.refused) {
      EXPECT_FALSE(mismatch) << mismatch->Text().toStdString();
    } else {
      ASSERT_TRUE(mismatch);
      EXPECT_NE(mismatch->What.indexOf(QLatin1String(c.refused)), -1) << mismatch->Text().toStdString();
    }
  }
}

// Each step within its allowance, but all of them late: the game was
// played slower than the timer.
TEST(FallCheck, StepsThatAreAllLateOrAllEarlyOnAverageAreRefused) {
  for (const int stray : {-40, 40}) {
    SCOPED_TRACE(stray);
    replay::Replay r = Body({{10, Op::Fall}});
    std::uint64_t t = 10;
    for (int i = 0; i < 60; ++i) {
      t = static_cast<std::uint64_t>(static_cast<std::int64_t>(t + I0) + stray);
      r.Body.push_back({.Time = t, .Line = 100u + static_cast<std::uint32_t>(i), .What = Op::Fall});
    }
    r.Finish.Time = t;
    const auto mismatch = replay::verify::CheckFallTiming(r);
    ASSERT_TRUE(mismatch);
    EXPECT_NE(mismatch->What.indexOf(stray > 0 ? QLatin1String("runs slower") : QLatin1String("runs faster")),
              -1)
        << mismatch->Text().toStdString();
  }
}

}  // namespace
