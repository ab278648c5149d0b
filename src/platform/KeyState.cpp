// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyState.h"

namespace platform {

void HeldKeys::WaitUntilUp(Key key) {
  while (IsDown(key)) Wait(std::chrono::milliseconds(1));
}

}  // namespace platform
