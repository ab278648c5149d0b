// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder: times from the clock the engine reads, calls with what
// happens inside them and their results, the end of a game.
#include <gtest/gtest.h>

#include "replay/Recorder.h"

namespace {

using replay::Op;

class RecorderTest : public ::testing::Test {
 protected:
  void Begin(std::uint32_t at) {
    now_ = at;
    recorder_.Begin({.GameType = 2, .Cols = 10, .Rows = 20, .Speed = 6}, [this] { return now_; });
  }
  const replay::Replay& Finished() const { return *recorder_.Finished(); }

  std::uint32_t now_ = 0;
  replay::Recorder recorder_;
};

TEST_F(RecorderTest, NothingIsRecordedBetweenGames) {
  recorder_.Note(Op::Hold);
  recorder_.ClockRead(5);
  EXPECT_EQ(recorder_.Record(Op::Side, 1, [] { return 1; }), 1);
  recorder_.Finish(1, 1);
  EXPECT_FALSE(recorder_.Recording());
  EXPECT_EQ(recorder_.Finished(), nullptr);
}

// Every reading is the clock's start plus its time, across the clock's wrap.
TEST_F(RecorderTest, TimesCountFromTheStartAndReadingsComeBackExactly) {
  Begin(4294967290u);
  now_ += 4;
  recorder_.Note(Op::Hold);
  recorder_.ClockRead(8);  // 10 ms on, past the wrap
  now_ = 30;
  recorder_.Note(Op::Release);
  recorder_.Finish(0, 0);
  const replay::Replay& r = Finished();
  EXPECT_EQ(r.Start.ClockStart, 4294967290u);
  ASSERT_EQ(r.Body.size(), 3u);
  EXPECT_EQ(r.Body[0].Time, 4u);
  EXPECT_EQ(r.Body[1].Time, 14u);
  EXPECT_EQ(static_cast<std::uint32_t>(r.Start.ClockStart + r.Body[1].Time), 8u);
  EXPECT_EQ(r.Body[2].Time, 36u);
  EXPECT_EQ(r.Finish.Time, 36u);
}

TEST_F(RecorderTest, ACallKeepsWhatHappensInsideItAndItsResult) {
  Begin(1000);
  const int moved = recorder_.Record(Op::Fall, 1, [&] {
    now_ += 200;  // the pause before full lines go
    recorder_.Note(Op::Lines, 2);
    recorder_.ClockRead(now_);
    recorder_.Note(Op::Piece, 3, 4);
    // The new piece steps in by itself ("Full manual"), inside the call.
    recorder_.Record(Op::Step, 1, [] { return 1; });
    return 0;
  });
  EXPECT_EQ(moved, 0);
  recorder_.Record(Op::Side, -1, [] { return 0; });
  recorder_.Abandon();
  const replay::Replay& r = Finished();
  ASSERT_EQ(r.Body.size(), 6u);
  const Op ops[] = {Op::Fall, Op::Lines, Op::Clock, Op::Piece, Op::Step, Op::Side};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(r.Body[i].What, ops[i]) << i;
  EXPECT_TRUE(r.Body[0].Zero) << "the fall landed";
  EXPECT_EQ(r.Body[0].Time, 0u);
  EXPECT_EQ(r.Body[2].Time, 200u);
  EXPECT_FALSE(r.Body[4].Zero);
  EXPECT_TRUE(r.Body[5].Zero) << "refused";
  EXPECT_FALSE(r.Finish.Over);
}

// The game ends inside the call that lands its last piece; the replay is
// complete there, and the calls still running are landings.
TEST_F(RecorderTest, AGameOverFinishesTheReplayInsideItsCall) {
  Begin(0);
  recorder_.Record(Op::Drop, 1, [&] {
    recorder_.Finish(512, 33);
    EXPECT_TRUE(Finished().Body.back().Zero);
    // A new game begins before the call returns: its result is not the
    // new game's.
    Begin(100);
    return 0;
  });
  EXPECT_TRUE(recorder_.Start().Diagonal == false);
  EXPECT_EQ(recorder_.StepCount(), 0u);
  const replay::Replay& r = Finished();
  EXPECT_TRUE(r.Finish.Over);
  EXPECT_EQ(r.Finish.Score, 512);
  EXPECT_EQ(r.Finish.Lines, 33);
}

TEST_F(RecorderTest, ASettingIsNotedOnlyWhenItChanges) {
  Begin(0);
  recorder_.Start().OneTouchDrop = true;  // known once the new game began
  recorder_.NoteSetting(Op::Speed, 6);
  recorder_.NoteSetting(Op::DropMode, 1);
  recorder_.NoteSetting(Op::Shift, 0);
  recorder_.NoteSetting(Op::Speed, 3);
  recorder_.NoteSetting(Op::Speed, 3);
  recorder_.NoteSetting(Op::DropMode, 0);
  recorder_.Abandon();
  const replay::Replay& r = Finished();
  ASSERT_EQ(r.Body.size(), 2u);
  EXPECT_EQ(r.Body[0].What, Op::Speed);
  EXPECT_EQ(r.Body[0].A, 3);
  EXPECT_EQ(r.Body[1].What, Op::DropMode);
  EXPECT_EQ(r.Body[1].A, 0);
}

TEST_F(RecorderTest, BeginningAnotherGameAbandonsTheOneBeingRecorded) {
  Begin(0);
  recorder_.Note(Op::Hold);
  Begin(50);
  EXPECT_FALSE(Finished().Finish.Over);
  EXPECT_EQ(Finished().Body.size(), 1u);
  EXPECT_EQ(Finished().Finish.Time, 50u);
}

}  // namespace
