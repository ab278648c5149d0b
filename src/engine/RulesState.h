// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace engine {

// The parts of the rules that outlive one engine and belong to the thread
// that plays: the random sequence (engine/RandomSequence.h) and the
// hexagonal zigzag phase (GravokHex::ZigzagPhase). A replay records them at
// its game's start; re-playing it starts from them.
struct RulesState {
  std::uint32_t Random = 0;
  int ZigzagPhase = 0;

  // The thread's state now.
  static RulesState Current();
  // Makes this the thread's state.
  void Apply() const;

  bool operator==(const RulesState&) const = default;
};

// Keeps the thread's rules state from its construction and puts it back at
// its end, so that whatever runs in between (a re-play, a bot trying moves
// on a scratch engine) leaves the thread's game as it found it.
class RulesStateScope {
 public:
  RulesStateScope() : saved_(RulesState::Current()) {}
  ~RulesStateScope() { saved_.Apply(); }
  RulesStateScope(const RulesStateScope&) = delete;
  RulesStateScope& operator=(const RulesStateScope&) = delete;

 private:
  RulesState saved_;
};

}  // namespace engine
