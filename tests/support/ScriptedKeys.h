// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "platform/KeyState.h"

// Held keys as a test scripts them: down says which key is down (every one
// is up without it), and each wait runs onWait, so that no test sleeps.
class ScriptedKeys final : public platform::HeldKeys {
 public:
  ScriptedKeys() = default;
  explicit ScriptedKeys(std::function<bool(platform::Key)> isDown) : down(std::move(isDown)) {}

  bool IsDown(platform::Key key) const override { return down && down(key); }
  void Wait(std::chrono::milliseconds time) override {
    if (onWait) onWait(time);
  }

  std::function<bool(platform::Key)> down;
  std::function<void(std::chrono::milliseconds)> onWait;
};
