// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The fall timer's limits in milliseconds.
inline constexpr std::uint32_t kFastestFall = 100;
inline constexpr std::uint32_t kSlowestFall = 1500;

// The fall timer's interval in milliseconds for a speed mode (0 "Full
// manual" .. 6 "Tournament") after lines removed, with the player's speed
// shift applied (each step 10 % of the mode's interval, positive faster).
// randomDigit (0..9) is the draw that "Random" mode uses.
//
// The arithmetic is extended precision with double constants, truncated
// through a 64-bit integer; nullopt means it failed (a value out of that
// range, infinite or not a number) and the interval must stay as it was.
// The result is unsigned: a negative interval arrives as a very large one.
// The timer's limits, kFastestFall and kSlowestFall, are applied by the caller.
std::optional<std::uint32_t> ComputeFallInterval(int speedMode, int lines, int speedShift, int randomDigit);
