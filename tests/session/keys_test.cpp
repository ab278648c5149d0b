// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's number of a key event: the keypad counts as digits only with
// Num Lock on, and the window's command keys have no number at all.

#include <gtest/gtest.h>
#include <QKeyEvent>

#include "session/Keys.h"

namespace {

TEST(Keys, QtKeysTurnIntoTheGamesNumbers) {
  struct Case {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers mods;
    int number;
  };
  const Case cases[] = {
      {"Left", Qt::Key_Left, {}, vk::Left},
      {"Up with Shift held", Qt::Key_Up, Qt::ShiftModifier, vk::Up},
      {"Return", Qt::Key_Return, {}, vk::Enter},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, vk::Enter},
      {"keypad 4, Num Lock on", Qt::Key_4, Qt::KeypadModifier, vk::Numpad4},
      {"keypad 4, Num Lock off", Qt::Key_Left, Qt::KeypadModifier, vk::Left},
      {"keypad 5, Num Lock off", Qt::Key_Clear, Qt::KeypadModifier, 0},
      {"the digit 4 above the letters", Qt::Key_4, {}, 0},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, vk::Add},
      {"plus beside the letters", Qt::Key_Plus, {}, 0},
      {"F12", Qt::Key_F12, {}, vk::F12},
      {"F2 is the window's", Qt::Key_F2, {}, 0},
      {"End is the window's", Qt::Key_End, {}, 0},
      {"keypad 1, Num Lock off, is End", Qt::Key_End, Qt::KeypadModifier, 0},
      {"Pause is the window's", Qt::Key_Pause, {}, 0},
      {"a letter", Qt::Key_A, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.mods);
    EXPECT_EQ(VirtualKeyOf(event), c.number);
  }
}

}  // namespace
