// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace gamepad {

// The controls of a pad that the game reads, named by where they sit on a
// standard pad (SDL's game controller layout), whatever the pad's maker
// printed on them. The left stick counts as four controls, one for each
// direction it is pushed in.
enum class PadControl {
  DpadLeft,
  DpadRight,
  DpadUp,
  DpadDown,
  StickLeft,
  StickRight,
  StickUp,
  StickDown,
  A,  // the face buttons: A below, B right, X left, Y above
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  Start,
  Back,
};
inline constexpr std::size_t kPadControlCount = 16;

// Its name for people ("D-pad left", "A", "Start").
const char* PadControlName(PadControl control);

}  // namespace gamepad
