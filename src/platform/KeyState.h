// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace platform {

// The keys whose physical state the game asks for outside of key events:
// F12 stretches the line-removal pause, and the drop keys decide whether a
// new piece starts with its drop key locked.
enum class Key { F12, Down, Numpad2, Space, Enter, Execute };

// Whether the key is held down now: the answer of Seams::KeyState, which the
// desktop's keyboard monitor and tests set. Without one every key reads as
// up.
bool IsKeyDown(Key key);

// Holds the thread for about `time` between two questions to IsKeyDown, so
// that a loop waiting for a key to go up does not spin. Without
// Seams::KeyWait the thread sleeps; a keyboard that learns of keys only from
// their events sets a wait that lets those events in meanwhile, since
// otherwise the release it waits for could never arrive.
void WaitForKeys(std::chrono::milliseconds time);

// Returns once the key reads as up, asking every millisecond and waiting
// with WaitForKeys in between.
void WaitUntilUp(Key key);

}  // namespace platform
