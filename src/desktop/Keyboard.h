// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSet>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/KeyState.h"

namespace desktop {

// The real keyboard as the game's key-state source.
//
// Where the physical key state can be read (X11, while one of the game's
// windows is active) it is the answer, both ways: a key that went up while
// the game was busy reads as up even though its release is still queued,
// and a key held since before the window had the focus reads as down.
// Everywhere else (Wayland, no active window) the answer comes from the key
// events the application saw: pressed and not yet released, auto-repeats
// ignored, everything released when the application loses the focus.
//
// Waiting for a key (Wait) sleeps where the physical state answers.
// Where only events answer, the wait takes in pending window-system events,
// so that the awaited release can arrive; everything that would run game
// code in the middle of the wait (input, timers, focus and close requests)
// is held back or dropped meanwhile.
//
// Construct one after the application object, and hand it to what asks for
// held keys (the game window and its session).
class KeyboardMonitor : public QObject, public platform::HeldKeys {
 public:
  // Reads the physical state of a key; nullopt where it cannot be read.
  using PhysicalReader = std::function<std::optional<bool>(platform::Key)>;

  explicit KeyboardMonitor(QObject* parent = nullptr);
  // Tests script the physical state.
  explicit KeyboardMonitor(PhysicalReader physical, QObject* parent = nullptr);
  ~KeyboardMonitor() override;

  bool IsDown(platform::Key key) const override;
  void Wait(std::chrono::milliseconds time) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PhysicalReader physical_;
  QSet<int> down_;        // Key values seen pressed and not yet released
  bool waiting_ = false;  // inside Wait, taking in events
};

}  // namespace desktop
