// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Hex.h"
#include "engine/RandomSequence.h"
#include "engine/RulesState.h"

#include <thread>

namespace engine {
namespace {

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
    Srand(c.seed);
    std::vector<int> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(Rand());
    EXPECT_EQ(draws, c.draws) << "seed " << c.seed;
  }
}

// What a replay records of the rules at a game's start reads back whole; a
// scope puts the thread's state back; another thread has a state of its own.
TEST(RulesState, ReadsBackWholeIsPutBackAndBelongsToItsThread) {
  Srand(77);
  GravokHex::SetZigzagPhase(-1);
  const RulesState start = RulesState::Current();
  const int next = Rand();
  start.Apply();
  EXPECT_EQ(Rand(), next) << "the sequence goes on from the state, not from a seed";
  {
    const RulesStateScope keep;
    RulesState{.Random = 5, .ZigzagPhase = 0}.Apply();
    EXPECT_EQ(GravokHex::ZigzagPhase(), 0);
  }
  start.Apply();
  EXPECT_EQ(RulesState::Current(), start);
  RulesState there{};
  std::thread([&] { there = RulesState::Current(); }).join();
  EXPECT_EQ(there.ZigzagPhase, 1) << "a new thread starts with the phase of a new program";
  EXPECT_EQ(RulesState::Current(), start) << "and leaves this one alone";
  GravokHex::ResetZigzagPhase();
}

}  // namespace
}  // namespace engine
