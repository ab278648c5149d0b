// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/geometry/WindowDrag.h"

// Turns a button press and the pointer motions after it into steps for the caller to carry out on
// the window. Press records the start, and Move does nothing until it has. The offset taken at the
// press stays fixed, so each MoveTo keeps the same point of the window under the pointer.
void WindowDrag::Press(Qt::MouseButton button, QPoint global, QPoint windowPos, bool systemMove) {
  phase_ = Phase::Pressed;
  button_ = button;
  pressGlobal_ = global;
  offset_ = global - windowPos;
  systemMove_ = systemMove;
}

WindowDrag::Step WindowDrag::Move(Qt::MouseButtons held, QPoint global, int threshold) {
  if (phase_ == Phase::Idle) return {};
  // The release went elsewhere (another window, the desktop's own move).
  if (!(held & button_)) {
    phase_ = Phase::Idle;
    return {};
  }
  switch (phase_) {
    case Phase::Pressed:
      if ((global - pressGlobal_).manhattanLength() < threshold) return {};
      if (systemMove_) {
        phase_ = Phase::SystemMoving;
        return {Action::SystemMove, {}};
      }
      phase_ = Phase::ByHand;
      // Pressed at (110, 110) with the window at (100, 100), a pointer at (130, 110) puts it at
      // (120, 110).
      return {Action::MoveTo, global - offset_};
    case Phase::ByHand: return {Action::MoveTo, global - offset_};
    case Phase::SystemMoving:
    case Phase::Idle: break;
  }
  return {};
}
