// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace platform {

// The keys whose physical state the game asks for outside of key events:
// F12 stretches the line-removal pause, and the drop keys decide whether a
// new piece starts with its drop key locked.
enum class Key { F12, Down, Numpad2, Space, Enter, Execute };

// Whether the key is held down now. Without a source installed every key
// reads as up.
bool IsKeyDown(Key key);

// Installs the answer for the whole process: the desktop installs the real
// keyboard, tests a script. An empty function restores "always up".
void SetKeyStateSource(std::function<bool(Key)> source);

// Holds the thread for about `time` between two questions to IsKeyDown, so
// that a loop waiting for a key to go up does not spin. Without a wait
// installed the thread sleeps; a keyboard that learns of keys only from
// their events installs a wait that lets those events in meanwhile, since
// otherwise the release it waits for could never arrive.
void WaitForKeys(std::chrono::milliseconds time);

// Returns once the key reads as up, asking every millisecond and waiting
// with WaitForKeys in between.
void WaitUntilUp(Key key);

// Installs the wait; an empty function restores plain sleeping.
void SetKeyWait(std::function<void(std::chrono::milliseconds)> wait);

}  // namespace platform
