// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/EngineEnvironment.h"

#include "platform/Clock.h"

// The game's own messages wait meanwhile; while it waits for F12 the
// keyboard gets the chance to learn of its release.
engine::Environment GameEngineEnvironment(platform::HeldKeys& keys) {
  return {.Clock = platform::TickCount, .Pause = [&keys] {
            using platform::Key;
            if (keys.IsDown(Key::F12)) {
              keys.WaitUntilUp(Key::F12);
              return;
            }
            platform::HoldFor(200);
          }};
}
