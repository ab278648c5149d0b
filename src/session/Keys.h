// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/KeyState.h"

class QKeyEvent;

// The game's own key numbers: the key table, the drop keys and the tests
// speak of keys by these, independent of Qt's key codes and of the
// keypad's Num Lock state. These are the keys of the game itself: moving,
// turning, dropping, the speed, swapping a piece, and F12, which acts by
// being held. The window's command keys (F1 to F10, End, Pause) are its
// buttons' own and never reach the session.
namespace vk {
inline constexpr int Enter = 13, Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40,
                     Execute = 43, Numpad2 = 98, Numpad4 = 100, Numpad5 = 101, Numpad6 = 102, Numpad8 = 104,
                     Add = 107, Subtract = 109, F12 = 123;
}  // namespace vk

// The game's number of a Qt key event, or 0 for a key the game ignores.
// Keypad keys count as keypad digits only with Num Lock on (Qt reports a
// digit with the keypad modifier); with Num Lock off they are the arrow
// and navigation keys they are labelled with.
int VirtualKeyOf(const QKeyEvent& event);

// Down arrow, keypad 2, Space, Enter and Execute drop the piece.
bool IsDropKey(int virtualKey);

// The key-state name of a drop key (IsDropKey must hold).
platform::Key KeyStateOf(int dropKey);
