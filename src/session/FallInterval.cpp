// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/FallInterval.h"

#include <cmath>

namespace {

// Every decimal constant is the double nearest to it, promoted exactly.
constexpr long double D(double v) { return static_cast<long double>(v); }

std::optional<std::int64_t> TruncToInt64(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const long double t = std::trunc(v);
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  // -2^63 itself fits and 2^63 does not, hence the uneven bounds; casting a value outside them
  // would be undefined behaviour.
  if (t < -kLimit || t >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(t);
}

long double ModeInterval(int mode, long double lines, int randomDigit) {
  switch (mode) {
    case 0: return 0;
    case 1: return 1500;
    case 2: return 1000;
    case 3: return 500;
    case 4: return 1000 / (lines * D(0.05) + 1);
    // Digit 5 gives 1000 at any line count; lower digits lengthen the interval as lines grow until
    // the divisor passes zero: digit 0 at 40 lines gives about -1000.
    case 5: return 1000 / (static_cast<long double>(randomDigit - 5) * D(0.01) * lines + 1);
    default: return (D(1.8) - std::atan((lines - 40) * D(0.07))) * 330;
  }
}

}  // namespace

std::optional<std::uint32_t> ComputeFallInterval(int speedMode, int lines, int speedShift, int randomDigit) {
  const auto base = TruncToInt64(ModeInterval(speedMode, lines, randomDigit));
  if (!base) return std::nullopt;
  const long double interval = static_cast<long double>(*base);
  // The shift works on the already truncated base: mode 4 at 10 lines gives 666, and a shift of 1
  // makes 599.4, cut to 599.
  const auto adjusted = TruncToInt64(interval - static_cast<long double>(speedShift) * interval * D(0.1));
  if (!adjusted) return std::nullopt;
  // Keeps the low 32 bits, so -1000 becomes 4294966296.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(*adjusted));
}
