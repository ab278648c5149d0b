// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wait between marking full lines and removing them.
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Root.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"

namespace {

// Holds the thread for 200 ms of tick count, or for as long as F12 stays
// held if it is down when the pause begins. The game's own messages wait;
// the thread sleeps in 1 ms slices instead of spinning, and while it waits
// for F12 the keyboard gets the chance to learn of its release.
void DefaultPause() {
  using platform::Key;
  constexpr auto kSlice = std::chrono::milliseconds(1);
  if (platform::IsKeyDown(Key::F12)) {
    platform::WaitUntilUp(Key::F12);
    return;
  }
  const std::uint32_t start = platform::TickCount();
  while (platform::TickCount() - start < 200u) std::this_thread::sleep_for(kSlice);
}

GravokRoot::PauseFunction& InstalledPause() {
  static GravokRoot::PauseFunction pause;
  return pause;
}

}  // namespace

void GravokRoot::SetPauseFunction(PauseFunction pause) { InstalledPause() = std::move(pause); }

void GravokRoot::Pause() {
  const PauseFunction pause = InstalledPause();
  if (pause)
    pause();
  else
    DefaultPause();
}
