// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games played through the session as a player plays them, on injected
// time: keys, the fall timer's ticks, pauses, focus loss, F12 held through
// removals, both grids. The session records each; its replay re-plays to
// the game the session played, and a tournament game's is verified.
#include <gtest/gtest.h>

#include <variant>

#include "SessionPlayer.h"
#include "replay/Format.h"
#include "replay/verify/Replayer.h"
#include "replay/verify/Verify.h"

namespace {

using testkit::Habits;
using testkit::SessionPlayer;
using testkit::Settings;

// Flattens the grid column by column, so two wells compare with a single EXPECT_EQ. Only the order
// of cells is kept, not the grid's dimensions.
std::vector<std::int32_t> CellsOf(const GravokRoot& e) {
  std::vector<std::int32_t> cells;
  for (int c = 0; c < e.Cols; ++c)
    for (int r = 0; r < e.Rows; ++r) cells.push_back(e.Cells[c][r]);
  return cells;
}

// Callers only ask whether the count is above zero, so an op that is absent from the body simply
// gives 0.
int Count(const replay::Replay& r, replay::Op op) {
  return static_cast<int>(
      std::count_if(r.Body.begin(), r.Body.end(), [op](const replay::Step& s) { return s.What == op; }));
}

TEST(Recording, GamesPlayedThroughTheSessionReplayToTheSameGame) {
  struct Case {
    const char* what;
    Settings settings;
    Habits habits;
    int pieces;
  };
  // Shared by two tournament cases, one on each grid, so hex and classic meet the same mix of
  // interruptions.
  const Habits interrupted{.Seed = 7, .CautiousEvery = 6, .PauseEvery = 25, .AwayEvery = 35, .F12Every = 4};
  // clang-format off
  const Case cases[] = {
      {"hex gravok, tournament",     {.GameType = 0}, interrupted, 150},
      {"hex quinzo, tournament",     {.GameType = 1}, {.Seed = 8, .PauseEvery = 20, .F12Every = 3}, 120},
      {"classic gravok, tournament", {.GameType = 2, .Diagonal = false}, interrupted, 150},
      {"classic quinzo, one touch",  {.GameType = 3, .Diagonal = false, .DropDown = true}, {.Seed = 9, .AwayEvery = 10}, 100},
      {"hex, training, zigzag",      {.GameType = 0, .Tournament = false, .Size = 2, .Speed = 3, .Diagonal = false},
                                     {.Seed = 10, .SwapEvery = 9}, 80},
      {"classic, training, manual",  {.GameType = 2, .Tournament = false, .Size = 0, .Speed = 0, .Diagonal = true},
                                     {.Seed = 11, .CautiousEvery = 3, .SwapEvery = 5}, 60},
      {"hex quinzo, random speed",   {.GameType = 1, .Tournament = false, .Size = 1, .Speed = 5}, {.Seed = 12}, 60},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionPlayer player(c.settings, c.habits);
    const replay::Replay played = player.Play(c.pieces);
    // A reference into the player's session, so the player must outlive every comparison below.
    const GravokRoot& well = *player.Session().Well();
    // A failed ASSERT leaves the whole test, so the remaining cases do not run either.
    ASSERT_TRUE(well.GameOver);
    ASSERT_TRUE(played.Finish.Over);
    EXPECT_EQ(played.Finish.Score, well.Score);
    EXPECT_GE(well.Lines, 5) << "the game removed lines";
    // What each case is there for did happen.
    EXPECT_EQ(player.F12Holds() > 0, c.habits.F12Every > 0);
    // Pauses and focus loss both record Hold, so either habit is enough: the one-touch case sets
    // only AwayEvery = 10 and must still have one. The comparison works both ways, so a case with
    // neither habit must record none.
    EXPECT_EQ(Count(played, replay::Op::Hold) > 0, c.habits.PauseEvery > 0 || c.habits.AwayEvery > 0);
    EXPECT_EQ(Count(played, replay::Op::Swap) > 0, c.habits.SwapEvery > 0);
    EXPECT_EQ(Count(played, replay::Op::Step) > 0, c.settings.Speed == 0);

    const QByteArray text = replay::Write(played);
    auto read = replay::Read(text);
    // The error is fetched only when the assertion fails; on a successful read, std::get for
    // ReadError would throw.
    ASSERT_TRUE(std::holds_alternative<replay::Replay>(read))
        << std::get<replay::ReadError>(read).Text().toStdString();
    // Built from the replay read back, not from the one played, so anything lost in writing or
    // reading shows up as a difference here.
    replay::verify::Replayer replayer(std::get<replay::Replay>(read));
    const auto mismatch = replayer.Run();
    ASSERT_FALSE(mismatch) << mismatch->Text().toStdString();
    EXPECT_EQ(replayer.Engine().Score, well.Score);
    EXPECT_EQ(replayer.Engine().Lines, well.Lines);
    // Score and line count could agree while the pieces lie differently, so the final cells are
    // compared too.
    EXPECT_EQ(CellsOf(replayer.Engine()), CellsOf(well));

    if (c.settings.Tournament) {
      // Verification starts from the written text and is given the game type and score to check it
      // against.
      const replay::verify::Verdict v = replay::verify::Verify(text, {c.settings.GameType, well.Score});
      EXPECT_TRUE(v.Verified) << v.Reason.toStdString();
      EXPECT_EQ(v.Score, well.Score);
    }
  }
}

}  // namespace
