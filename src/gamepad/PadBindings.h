// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "gamepad/PadControl.h"
#include "session/Actions.h"

namespace gamepad {

// One pad control and the game action it asks for. A table of them is the
// pad's half of the controls: a control appears at most once, an action as
// often as the player likes.
struct PadBinding {
  PadControl Control;
  session::Action Action;
};

// The table a player who changes nothing plays with: the D-pad and the
// left stick move left and right, and down drops one row; A turns, B turns
// the other way, X or Y drops all the way, Start pauses. Up, the shoulders
// and Back are free.
std::span<const PadBinding> DefaultPadBindings();

// The action bound to the control in the table, if any.
std::optional<session::Action> ActionOf(std::span<const PadBinding> bindings, PadControl control);

}  // namespace gamepad
