// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/PadControl.h"

#include <array>

namespace gamepad {

// Turns a control into its display name, using the enum value as index.
const char* PadControlName(PadControl control) {
  // Must keep PadControl's order: StickDown is 7 and so reads "Stick down".
  static constexpr std::array<const char*, kPadControlCount> kNames = {
      "D-pad left",    "D-pad right",    "D-pad up", "D-pad down", "Stick left", "Stick right",
      "Stick up",      "Stick down",     "A",        "B",          "X",          "Y",
      "Left shoulder", "Right shoulder", "Start",    "Back",
  };
  return kNames.at(static_cast<std::size_t>(control));
}

}  // namespace gamepad
