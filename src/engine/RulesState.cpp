// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RulesState.h"

#include "engine/Hex.h"
#include "engine/RandomSequence.h"

namespace engine {

RulesState RulesState::Current() {
  return {.Random = RandomState(), .ZigzagPhase = GravokHex::ZigzagPhase()};
}

void RulesState::Apply() const {
  SetRandomState(Random);
  GravokHex::SetZigzagPhase(ZigzagPhase);
}

}  // namespace engine
