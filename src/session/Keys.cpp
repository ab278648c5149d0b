// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Keys.h"

#include <QKeyEvent>
#include <array>

namespace {

// Only ties a table row to events with the keypad modifier, so the 2 of the main row gives 0 while
// keypad 2 gives vk::Numpad2; Any ignores the modifier.
enum class Pad { Any, Only };

struct KeyMapping {
  int QtKey;
  Pad Keypad;
  int VirtualKey;
};

// clang-format off
constexpr std::array<KeyMapping, 17> kKeys = {{
    {Qt::Key_Return, Pad::Any, vk::Enter},    {Qt::Key_Enter, Pad::Any, vk::Enter},
    {Qt::Key_Escape, Pad::Any, vk::Escape},   {Qt::Key_Space, Pad::Any, vk::Space},
    {Qt::Key_Left, Pad::Any, vk::Left},       {Qt::Key_Up, Pad::Any, vk::Up},
    {Qt::Key_Right, Pad::Any, vk::Right},     {Qt::Key_Down, Pad::Any, vk::Down},
    {Qt::Key_Execute, Pad::Any, vk::Execute}, {Qt::Key_2, Pad::Only, vk::Numpad2},
    {Qt::Key_4, Pad::Only, vk::Numpad4},      {Qt::Key_5, Pad::Only, vk::Numpad5},
    {Qt::Key_6, Pad::Only, vk::Numpad6},      {Qt::Key_8, Pad::Only, vk::Numpad8},
    {Qt::Key_Plus, Pad::Only, vk::Add},       {Qt::Key_Minus, Pad::Only, vk::Subtract},
    {Qt::Key_F12, Pad::Any, vk::F12},
}};
// clang-format on

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  // No Qt key stands in two rows, so the order of the rows does not matter. A digit typed without
  // the keypad modifier matches no row and falls through to 0.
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
    // Execute arrives here, but so would a number that is no drop key. A drop key added to
    // IsDropKey needs its own case above, or its held state would be looked up as that of Execute.
    default: return platform::Key::Execute;
  }
}
