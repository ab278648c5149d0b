// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyState.h"

#include <thread>

#include "platform/Seams.h"

namespace platform {

// Looks up the key source and the wait function in Seams anew on each call. WaitUntilUp alternates
// the two and tests the key first, so a key already up costs no wait.
bool IsKeyDown(Key key) {
  const auto source = ActiveSeam(&Seams::KeyState);
  return source ? source(key) : false;
}

void WaitForKeys(std::chrono::milliseconds time) {
  if (const auto wait = ActiveSeam(&Seams::KeyWait))
    wait(time);
  else
    std::this_thread::sleep_for(time);
}

void WaitUntilUp(Key key) {
  while (IsKeyDown(key)) WaitForKeys(std::chrono::milliseconds(1));
}

}  // namespace platform
