// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <Qt>

// Moving the window by dragging its background, as a small state machine fed
// with the mouse events, so that the rules can be checked without a window.
//
// A press alone starts nothing: a click, however quick, never leaves the
// window following the pointer. Only when the pointer has moved past the
// drag threshold with the button still held does a move begin, either the
// desktop's own move (the window manager or compositor follows the pointer
// until the button goes up) or a move by hand, where every pointer motion
// places the window. A release, or a motion that reports the button up,
// always ends it.
class WindowDrag {
 public:
  enum class Action { None, SystemMove, MoveTo };
  struct Step {
    Action action = Action::None;
    QPoint windowPos;  // for MoveTo: the window's new top-left corner
  };

  // A button went down at `global` while the window's top-left corner was at
  // `windowPos`. `systemMove` chooses the desktop's move for this drag.
  void Press(Qt::MouseButton button, QPoint global, QPoint windowPos, bool systemMove);

  // The pointer is at `global` with the buttons `held`; `threshold` is the
  // distance (Manhattan length) that makes a press a drag.
  Step Move(Qt::MouseButtons held, QPoint global, int threshold);

  // The desktop refused its move: this drag goes on by hand.
  void MoveByHand() {
    if (phase_ == Phase::SystemMoving) phase_ = Phase::ByHand;
  }

  void Release() { phase_ = Phase::Idle; }

  bool Active() const { return phase_ != Phase::Idle; }

 private:
  enum class Phase { Idle, Pressed, SystemMoving, ByHand };

  Phase phase_ = Phase::Idle;
  Qt::MouseButton button_ = Qt::NoButton;
  QPoint pressGlobal_;
  QPoint offset_;  // from the window's corner to the pointer
  bool systemMove_ = false;
};
