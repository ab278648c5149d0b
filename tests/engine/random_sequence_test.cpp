// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/RandomSequence.h"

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

}  // namespace
}  // namespace engine
