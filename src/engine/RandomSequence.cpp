// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RandomSequence.h"

namespace engine {
namespace {

constexpr std::uint32_t kMultiplier = 22695477u;

// Before any seeding the sequence starts as if seeded with 1, so that it is
// the same in every run (and on every thread) that never seeds.
thread_local std::uint32_t state = 1u * kMultiplier + 1u;

void Advance() { state = state * kMultiplier + 1u; }  // unsigned: wraps mod 2^32

}  // namespace

void Srand(std::uint32_t seed) {
  state = seed;
  Advance();
}

int Rand() {
  Advance();
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

std::uint32_t RandomState() { return state; }
void SetRandomState(std::uint32_t value) { state = value; }

}  // namespace engine
