// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pad's default table of actions.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "gamepad/PadBindings.h"

namespace {

using gamepad::PadControl;
using session::Action;

// Spells out the wanted action for each control and looks every one up in the default table, so a
// changed default has to be changed here too. Controls without an action are listed as nullopt,
// which makes an added binding fail as well as a lost one.
TEST(PadBindings, TheDefaultsMoveWithTheDpadAndTheStickAndActWithTheButtons) {
  // The array's size is fixed by kPadControlCount: too many rows do not compile, but too few leave
  // the last ones value-initialized, so a new control needs its own row.
  const std::array<std::pair<PadControl, std::optional<Action>>, gamepad::kPadControlCount> expected = {{
      {PadControl::DpadLeft, Action::MoveLeft},
      {PadControl::DpadRight, Action::MoveRight},
      {PadControl::DpadUp, std::nullopt},
      {PadControl::DpadDown, Action::DropOneRow},
      {PadControl::StickLeft, Action::MoveLeft},
      {PadControl::StickRight, Action::MoveRight},
      {PadControl::StickUp, std::nullopt},
      {PadControl::StickDown, Action::DropOneRow},
      {PadControl::A, Action::Turn},
      {PadControl::B, Action::TurnOtherWay},
      {PadControl::X, Action::DropAllTheWay},
      {PadControl::Y, Action::DropAllTheWay},
      {PadControl::LeftShoulder, std::nullopt},
      {PadControl::RightShoulder, std::nullopt},
      {PadControl::Start, Action::Pause},
      {PadControl::Back, std::nullopt},
  }};
  for (const auto& [control, action] : expected) {
    EXPECT_EQ(gamepad::ActionOf(gamepad::DefaultPadBindings(), control), action)
        << gamepad::PadControlName(control);
  }
}

// Counts bindings per control, so a control's second binding raises its count to 2 and fails. Two
// controls may still share an action, as X and Y do.
TEST(PadBindings, EachControlIsBoundAtMostOnceInTheDefaults) {
  std::array<int, gamepad::kPadControlCount> seen{};
  for (const gamepad::PadBinding& binding : gamepad::DefaultPadBindings())
    EXPECT_EQ(++seen.at(static_cast<std::size_t>(binding.Control)), 1)
        << gamepad::PadControlName(binding.Control);
}

}  // namespace
