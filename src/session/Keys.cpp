// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Keys.h"

#include <QKeyEvent>
#include <array>

namespace {

enum class Pad { Any, Only };

struct KeyMapping {
  int QtKey;
  Pad Keypad;
  int VirtualKey;
};

constexpr std::array<KeyMapping, 27> kKeys = {{
    {Qt::Key_Return, Pad::Any, vk::Enter},    {Qt::Key_Enter, Pad::Any, vk::Enter},
    {Qt::Key_Pause, Pad::Any, vk::Pause},     {Qt::Key_Escape, Pad::Any, vk::Escape},
    {Qt::Key_Space, Pad::Any, vk::Space},     {Qt::Key_End, Pad::Any, vk::End},
    {Qt::Key_Left, Pad::Any, vk::Left},       {Qt::Key_Up, Pad::Any, vk::Up},
    {Qt::Key_Right, Pad::Any, vk::Right},     {Qt::Key_Down, Pad::Any, vk::Down},
    {Qt::Key_Execute, Pad::Any, vk::Execute}, {Qt::Key_2, Pad::Only, vk::Numpad2},
    {Qt::Key_4, Pad::Only, vk::Numpad4},      {Qt::Key_5, Pad::Only, vk::Numpad5},
    {Qt::Key_6, Pad::Only, vk::Numpad6},      {Qt::Key_8, Pad::Only, vk::Numpad8},
    {Qt::Key_Plus, Pad::Only, vk::Add},       {Qt::Key_Minus, Pad::Only, vk::Subtract},
    {Qt::Key_F1, Pad::Any, vk::F1},           {Qt::Key_F2, Pad::Any, vk::F2},
    {Qt::Key_F3, Pad::Any, vk::F3},           {Qt::Key_F4, Pad::Any, vk::F4},
    {Qt::Key_F5, Pad::Any, vk::F5},           {Qt::Key_F9, Pad::Any, vk::F9},
    {Qt::Key_F10, Pad::Any, vk::F10},         {Qt::Key_F12, Pad::Any, vk::F12},
    {Qt::Key_Clear, Pad::Only, 12},  // keypad 5 with Num Lock off: no action
}};

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  for (const KeyMapping& m : kKeys) {
    if (m.QtKey == event.key() && (m.Keypad == Pad::Any || keypad)) return m.VirtualKey;
  }
  return 0;
}

bool IsDropKey(int virtualKey) {
  switch (virtualKey) {
    case vk::Down:
    case vk::Numpad2:
    case vk::Space:
    case vk::Enter:
    case vk::Execute: return true;
    default: return false;
  }
}

platform::Key KeyStateOf(int dropKey) {
  switch (dropKey) {
    case vk::Down: return platform::Key::Down;
    case vk::Numpad2: return platform::Key::Numpad2;
    case vk::Space: return platform::Key::Space;
    case vk::Enter: return platform::Key::Enter;
    default: return platform::Key::Execute;
  }
}
