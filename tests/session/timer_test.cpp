// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fall timer's count under a scripted clock: what starts a period anew,
// and what a hold keeps of it.

#include "session/Timer.h"

#include <gtest/gtest.h>

#include "platform/Seams.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams_->Ticks = [this] { return now_; };
    timer_.OnTimer = [this] { ++ticks_; };
    timer_.SetInterval(1000);
    timer_.SetEnabled(true);
  }

  platform::ScopedSeams seams_;
  std::uint32_t now_ = 0xFFFFFF00u;  // the clock wraps during the tests
  int ticks_ = 0;
  session::Timer timer_;
};

TEST_F(TimerTest, OnlyARealChangeStartsThePeriodAnew) {
  now_ += 300;
  timer_.SetInterval(1000);
  timer_.SetEnabled(true);
  EXPECT_EQ(timer_.UntilTick(), 700u) << "the interval and the state it has: the count goes on";

  timer_.SetInterval(500);
  EXPECT_EQ(timer_.UntilTick(), 500u) << "another interval starts a new period";
  timer_.SetEnabled(false);
  EXPECT_FALSE(timer_.Ticking());
  now_ += 200;
  timer_.SetEnabled(true);
  EXPECT_EQ(timer_.UntilTick(), 500u) << "so does enabling it again";

  now_ += 500;
  timer_.Tick();
  EXPECT_EQ(ticks_, 1);
  EXPECT_EQ(timer_.UntilTick(), 500u) << "and each tick";
}

TEST_F(TimerTest, AHoldKeepsThePartOfThePeriodThatHadRun) {
  struct Case {
    const char* what;
    std::uint32_t runBefore;  // of the 1000 ms period, before the hold
    bool restartedWhileHeld;  // disabled and enabled again meanwhile
    std::uint32_t restAfter;  // until the tick, from the release
  };
  const Case cases[] = {
      {"a hold after 300 ms", 300, false, 700},
      {"a hold at the start of a period", 0, false, 1000},
      {"a hold with the tick already due", 1400, false, 0},
      {"a timer started anew while held", 300, true, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
    now_ += c.runBefore;
    timer_.SetHeld(true);
    EXPECT_FALSE(timer_.Ticking()) << "nothing runs while held";
    EXPECT_TRUE(timer_.Enabled());
    now_ += 5000;
    if (c.restartedWhileHeld) {
      timer_.SetEnabled(false);
      timer_.SetEnabled(true);
      EXPECT_FALSE(timer_.Ticking());
    }
    now_ += 5000;
    timer_.SetHeld(false);
    EXPECT_TRUE(timer_.Ticking());
    EXPECT_EQ(timer_.UntilTick(), c.restAfter);
    timer_.SetHeld(false);
    EXPECT_EQ(timer_.UntilTick(), c.restAfter) << "a second release changes nothing";
  }
  EXPECT_EQ(ticks_, 0) << "a hold never ticks by itself";
}

}  // namespace
