// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pads: their controls played as the keys of the same actions.

#include "components/imagebtn.h"
#include "gamepad/Gamepad.h"
#include "gamepad/PadBindings.h"
#include "session/Keys.h"
#include "window/MainWindow.h"

namespace {

// The key of the session's table that plays an action; 0 for one it has
// no key for yet (the turn the other way) or that is the window's own
// (pause, which presses the pause button).
int KeyOfAction(session::Action action) {
  using session::Action;
  switch (action) {
    case Action::MoveLeft: return vk::Left;
    case Action::MoveRight: return vk::Right;
    case Action::Turn: return vk::Up;
    case Action::DropOneRow: return vk::Down;
    case Action::DropAllTheWay: return vk::Space;
    case Action::Pause: return 0;
    case Action::SwapPiece: return vk::Escape;
    case Action::TurnOtherWay: return 0;
  }
  return 0;
}

}  // namespace

void TfmMain::StartPads() {
  if (pads_) return;
  pads_ = std::make_unique<gamepad::Gamepad>();
  connect(pads_.get(), &gamepad::Gamepad::Pressed, this, [this](gamepad::PadControl control, std::uint32_t) {
    const auto action = gamepad::ActionOf(gamepad::DefaultPadBindings(), control);
    if (!action) return;
    if (*action == session::Action::Pause) {
      if (TImageButton* pause = buttons_.ButtonForKey(Qt::Key_Pause, session_.Running()))
        pause->SimulateClick();
      return;
    }
    if (const int key = KeyOfAction(*action)) session_.KeyPressed(key);
  });
  pads_->SetWindowActive(IsWindowActive());
}
