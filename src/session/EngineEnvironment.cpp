// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/EngineEnvironment.h"

#include "platform/Clock.h"
#include "platform/KeyState.h"

namespace {

// The game's own messages wait meanwhile; while it waits for F12 the
// keyboard gets the chance to learn of its release.
void RemovalPause() {
  using platform::Key;
  if (platform::IsKeyDown(Key::F12)) {
    platform::WaitUntilUp(Key::F12);
    return;
  }
  platform::HoldFor(200);
}

}  // namespace

engine::Environment GameEngineEnvironment() { return {.Clock = platform::TickCount, .Pause = RemovalPause}; }
