// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace engine {

// The game's deterministic random sequence: the pieces of a game follow from
// its seed alone, so gravok-sim scripts, tests and replays repeat exactly.
// The sequence is the game's own and must not depend on the C library:
//   state := state * 22695477 + 1 (mod 2^32); output := (state >> 16) & 0x7FFF
// Seeding sets the state and advances it once.
//
// There is one sequence for each thread that plays. The game plays on one
// thread, so for it the sequence is the process's; the cup's verifier
// re-plays games on several threads at once, and none disturbs another.
void Srand(std::uint32_t seed);
int Rand();  // 0..32767

// The sequence's whole state, so that a replay starts exactly where its game
// did: after SetRandomState(RandomState()) the sequence goes on unchanged.
std::uint32_t RandomState();
void SetRandomState(std::uint32_t value);

}  // namespace engine
