// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyState.h"

#include <thread>
#include <utility>

namespace platform {
namespace {

std::function<bool(Key)>& Source() {
  static std::function<bool(Key)> source;
  return source;
}

std::function<void(std::chrono::milliseconds)>& Wait() {
  static std::function<void(std::chrono::milliseconds)> wait;
  return wait;
}

}  // namespace

bool IsKeyDown(Key key) {
  const auto& source = Source();
  return source ? source(key) : false;
}

void SetKeyStateSource(std::function<bool(Key)> source) { Source() = std::move(source); }

void WaitForKeys(std::chrono::milliseconds time) {
  const auto& wait = Wait();
  if (wait)
    wait(time);
  else
    std::this_thread::sleep_for(time);
}

void WaitUntilUp(Key key) {
  while (IsKeyDown(key)) WaitForKeys(std::chrono::milliseconds(1));
}

void SetKeyWait(std::function<void(std::chrono::milliseconds)> wait) { Wait() = std::move(wait); }

}  // namespace platform
