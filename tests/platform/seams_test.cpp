// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scoped seams: what each override answers, and that nothing outlives it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Seams.h"

namespace platform {
namespace {

std::function<std::uint32_t()> Fixed(std::uint32_t ms) {
  return [ms] { return ms; };
}

TEST(ScopedSeams, TheNewestOverrideThatSetsASeamAnswersIt) {
  std::vector<std::uint32_t> held;
  ScopedSeams outer({.Ticks = Fixed(1), .Hold = [&](std::uint32_t ms) { held.push_back(ms); }});
  {
    ScopedSeams inner({.Ticks = Fixed(2)});
    EXPECT_EQ(TickCount(), 2u);
    HoldFor(7);
    EXPECT_EQ(held, std::vector<std::uint32_t>{7})
        << "a seam the inner override leaves empty stays the outer one's";
    inner->Ticks = nullptr;
    EXPECT_EQ(TickCount(), 1u) << "emptied again: back to the outer one";
    inner->Ticks = Fixed(3);
    EXPECT_EQ(TickCount(), 3u) << "set after construction";
  }
  EXPECT_EQ(TickCount(), 1u);
}

TEST(ScopedSeams, OverridesMayEndInAnyOrder) {
  // A fixture's seams and a test's own, say, begin and end independently:
  // ending the older one must neither drop the newer one's seam nor bring
  // its own back when the newer one ends.
  auto older = std::make_unique<ScopedSeams>(Seams{.Ticks = Fixed(10)});
  auto newer = std::make_unique<ScopedSeams>(Seams{.Ticks = Fixed(20)});
  older.reset();
  EXPECT_EQ(TickCount(), 20u);
  newer.reset();
  const std::uint32_t system = TickCount();
  EXPECT_NE(system, 10u);
  EXPECT_NE(system, 20u);
}

TEST(HoldFor, WaitsUntilTheTickCountHasMovedOnUnlessAHoldIsSet) {
  std::uint32_t now = 4294967290u;  // wraps on the way
  int reads = 0;
  ScopedSeams seams({.Ticks = [&] {
    ++reads;
    return now++;
  }});
  HoldFor(12);
  EXPECT_EQ(reads, 13) << "the start, then one read per millisecond until 12 have passed";

  std::vector<std::uint32_t> held;
  seams->Hold = [&](std::uint32_t ms) { held.push_back(ms); };
  reads = 0;
  HoldFor(200);
  EXPECT_EQ(held, std::vector<std::uint32_t>{200});
  EXPECT_EQ(reads, 0) << "the hold replaces the wait on the clock";
}

}  // namespace
}  // namespace platform
