// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, as a 32-bit count that wraps
// modulo 2^32 (after 49.7 days). Differences are taken as unsigned, so a wrap
// is harmless. Seams::Ticks replaces it.
std::uint32_t TickCount();

// Holds the thread until TickCount() has moved on by ms, sleeping in 1 ms
// slices rather than spinning. Nothing else runs meanwhile: the game's
// short waits (an animation frame, the pause before full lines go) keep
// input out until they end. Seams::Hold replaces it.
void HoldFor(std::uint32_t ms);

}  // namespace platform
