// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace engine {

// The game's deterministic random sequence, one for the whole process: the
// pieces of a game follow from its seed alone, so gravok-sim scripts and
// tests replay exactly. The sequence is the game's own and must not depend
// on the C library:
//   state := state * 22695477 + 1 (mod 2^32); output := (state >> 16) & 0x7FFF
// Seeding sets the state and advances it once.
void Srand(std::uint32_t seed);
int Rand();  // 0..32767

}  // namespace engine
