// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/PadBindings.h"

#include <algorithm>
#include <array>

namespace gamepad {

using session::Action;

// Supplies the built-in table of pad controls and finds a control's action in whichever table the
// caller passes, so the lookup is not tied to the defaults.
std::span<const PadBinding> DefaultPadBindings() {
  static constexpr std::array<PadBinding, 11> kDefaults = {{
      {PadControl::DpadLeft, Action::MoveLeft},
      {PadControl::DpadRight, Action::MoveRight},
      {PadControl::DpadDown, Action::DropOneRow},
      {PadControl::StickLeft, Action::MoveLeft},
      {PadControl::StickRight, Action::MoveRight},
      {PadControl::StickDown, Action::DropOneRow},
      {PadControl::A, Action::Turn},
      {PadControl::B, Action::TurnOtherWay},
      {PadControl::X, Action::DropAllTheWay},
      {PadControl::Y, Action::DropAllTheWay},
      {PadControl::Start, Action::Pause},
  }};
  // The array is static, so the returned span stays valid after the call.
  return kDefaults;
}

std::optional<session::Action> ActionOf(std::span<const PadBinding> bindings, PadControl control) {
  // The first match wins. With the defaults, X gives DropAllTheWay, while StickUp has no row and
  // gives nullopt.
  const auto found = std::find_if(bindings.begin(), bindings.end(),
                                  [control](const PadBinding& b) { return b.Control == control; });
  if (found == bindings.end()) return std::nullopt;
  return found->Action;
}

}  // namespace gamepad
