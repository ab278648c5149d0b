// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace platform {

// The keys whose physical state the game asks for outside of key events:
// F12 stretches the line-removal pause, and the drop keys decide whether a
// new piece starts with its drop key locked.
enum class Key { F12, Down, Numpad2, Space, Enter, Execute };

// Where the state of those keys comes from: the desktop's keyboard monitor
// in the game, a script in tests. Code that asks is given one when it is
// made.
class HeldKeys {
 public:
  virtual ~HeldKeys() = default;

  // Whether the key is held down now.
  virtual bool IsDown(Key key) const = 0;

  // Holds the thread for about `time` between two questions to IsDown, so
  // that a loop waiting for a key to go up does not spin. A keyboard that
  // learns of keys only from their events lets those events in meanwhile,
  // since otherwise the release it waits for could never arrive.
  virtual void Wait(std::chrono::milliseconds time) = 0;

  // Returns once the key reads as up, asking every millisecond and waiting
  // in between.
  void WaitUntilUp(Key key);
};

}  // namespace platform
