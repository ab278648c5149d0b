// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick count, the key state and the game's random generator.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/RandomSequence.h"
#include "platform/Seams.h"

namespace platform {
namespace {

// Checks three inputs of the game that can be replaced: the random draws against worked-out
// sequences, and the clock and key state with a ScopedSeams source that answers inside one block
// and is gone after it.
TEST(Rand, FollowsTheGamesGeneratorWhereSeedingAdvancesOnce) {
  struct Case {
    std::uint32_t seed;
    std::vector<int> draws;
  };
  // state := state * 22695477 + 1 (mod 2^32), output (state >> 16) & 0x7FFF.
  const Case cases[] = {
      {0, {346, 130, 10982}},  // state 0, advanced once to 1
      {1, {130, 10982, 1090}},
      {4294967295u, {561, 22046}},
  };
  for (const Case& c : cases) {
    // Seeding itself takes one step, so seed 1 starts from state 22695478 and its first draw is
    // 130, the second draw of seed 0.
    Srand(c.seed);
    std::vector<int> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(Rand());
    EXPECT_EQ(draws, c.draws) << "seed " << c.seed;
  }
}

TEST(Clock, InjectedSourceReplacesTheSystemClockUntilRemoved) {
  const std::uint32_t first = TickCount();
  EXPECT_LE(first, TickCount()) << "monotonic between two close reads";
  int calls = 0;
  {
    // The lambda holds calls by reference, so the count outlives the block and shows that the read
    // after it no longer reaches this source.
    const ScopedSeams seams({.Ticks = [&] {
      ++calls;
      return 4294967295u;
    }});
    EXPECT_EQ(TickCount(), 4294967295u);
    EXPECT_EQ(TickCount() + 1u, 0u) << "differences wrap like the system's";
  }
  TickCount();
  EXPECT_EQ(calls, 2);
}

TEST(KeyState, KeysReadUpUnlessASourceSaysOtherwise) {
  EXPECT_FALSE(IsKeyDown(Key::F12));
  std::vector<Key> asked;
  {
    const ScopedSeams seams({.KeyState = [&](Key key) {
      asked.push_back(key);
      return key == Key::F12;
    }});
    EXPECT_TRUE(IsKeyDown(Key::F12));
    EXPECT_FALSE(IsKeyDown(Key::Space));
    // Each question reaches the source once and in call order, so no answer is remembered.
    EXPECT_EQ(asked, (std::vector<Key>{Key::F12, Key::Space}));
  }
  EXPECT_FALSE(IsKeyDown(Key::F12));
}

}  // namespace
}  // namespace platform
