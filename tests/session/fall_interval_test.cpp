// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "session/FallInterval.h"

namespace {

constexpr int kFullManual = 0, kSlow = 1, kMedium = 2, kFast = 3, kAccelerating = 4, kRandom = 5,
              kTournament = 6;

struct Case {
  int mode, lines, shift, digit;
  std::optional<std::uint32_t> expected;
};

TEST(FallInterval, ModesLinesAndShifts) {
  const Case cases[] = {
      {kFullManual, 50, 0, 0, 0u},
      {kSlow, 0, 0, 0, 1500u},
      {kMedium, 99, 0, 0, 1000u},
      {kFast, 0, 0, 0, 500u},
      // Tournament falls from about a second towards the fast limit.
      {kTournament, 0, 0, 0, 999u},
      {kTournament, 10, 0, 0, 965u},
      {kTournament, 20, 0, 0, 907u},
      {kTournament, 40, 0, 0, 594u},
      {kTournament, 60, 0, 0, 280u},
      {kTournament, 100, 0, 0, 152u},
      {kTournament, 200, 0, 0, 105u},
      {kTournament, 233, 0, 0, 100u},
      {kTournament, 234, 0, 0, 99u},
      // Accelerating; at 20 lines the extended precision gives 499, not 500.
      {kAccelerating, 0, 0, 0, 1000u},
      {kAccelerating, 10, 0, 0, 666u},
      {kAccelerating, 20, 0, 0, 499u},
      {kAccelerating, 40, 0, 0, 333u},
      {kAccelerating, 100, 0, 0, 166u},
      {kAccelerating, 180, 0, 0, 99u},
      // One step faster is 10 % less, truncated.
      {kMedium, 0, 1, 0, 899u},
      {kSlow, 0, 1, 0, 1349u},
      {kFast, 0, 1, 0, 449u},
      {kMedium, 0, -2, 0, 1200u},
      // Random: r = 5 is the plain second; the divisor of (r-5)*L = -100 is a
      // tiny negative number, and the quotient cannot be converted.
      {kRandom, 30, 0, 5, 1000u},
      {kRandom, 20, 0, 9, 555u},
      {kRandom, 20, 0, 0, std::nullopt},
      {kRandom, 25, 0, 1, std::nullopt},
      {kRandom, 50, 0, 3, std::nullopt},
      {kRandom, 100, 0, 4, std::nullopt},
      // Below -100 the quotient is negative (-1999.99...): it arrives as a
      // huge unsigned value.
      {kRandom, 30, 0, 0, static_cast<std::uint32_t>(-1999)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " lines " << c.lines << " shift " << c.shift
                                    << " digit " << c.digit);
    EXPECT_EQ(ComputeFallInterval(c.mode, c.lines, c.shift, c.digit), c.expected);
  }
}

TEST(FallInterval, ExtremeArgumentsNeitherOverflowNorCrash) {
  EXPECT_TRUE(ComputeFallInterval(kMedium, 0, INT32_MAX, 0).has_value());
  EXPECT_TRUE(ComputeFallInterval(kMedium, 0, INT32_MIN, 0).has_value());
  EXPECT_TRUE(ComputeFallInterval(kAccelerating, INT32_MAX, 0, 0).has_value());
  ComputeFallInterval(kRandom, INT32_MIN, INT32_MAX, 0);
  ComputeFallInterval(kTournament, INT32_MIN, 0, 0);
}

}  // namespace
