// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// What an engine takes from its surroundings, given to it at construction:
// the game supplies the real clock and a pause the player sees (main/), tests
// and the headless driver a scripted clock and a pause that only records.
struct Environment {
  // Milliseconds since an arbitrary start, wrapping modulo 2^32.
  std::function<std::uint32_t()> Clock{};
  // The wait between marking full lines and removing them; empty: none.
  std::function<void()> Pause{};

  // The seed of every draw of a piece kind: the clock's milliseconds modulo
  // 32000, so that draws within one tick repeat. Needs Clock.
  std::uint32_t Seed() const { return Clock() % 32000u; }
};

}  // namespace engine
