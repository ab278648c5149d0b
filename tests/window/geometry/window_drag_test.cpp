// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the window by its background: when a move begins, who moves the
// window, and that nothing outlives the button.

#include <gtest/gtest.h>

#include "window/geometry/WindowDrag.h"

namespace {

using Action = WindowDrag::Action;
constexpr int kThreshold = 10;
const QPoint kWindow(100, 50);

TEST(WindowDrag, AClickStartsNoMove) {
  WindowDrag drag;
  drag.Press(Qt::LeftButton, {300, 200}, kWindow, true);
  EXPECT_EQ(drag.Move(Qt::LeftButton, {304, 203}, kThreshold).action, Action::None)
      << "a jitter below the threshold";
  drag.Release();
  EXPECT_EQ(drag.Move(Qt::NoButton, {400, 300}, kThreshold).action, Action::None);
  EXPECT_FALSE(drag.Active());
}

TEST(WindowDrag, TheDesktopsMoveBeginsOnceAtTheThreshold) {
  WindowDrag drag;
  drag.Press(Qt::LeftButton, {300, 200}, kWindow, true);
  EXPECT_EQ(drag.Move(Qt::LeftButton, {310, 200}, kThreshold).action, Action::SystemMove);
  EXPECT_EQ(drag.Move(Qt::LeftButton, {330, 200}, kThreshold).action, Action::None)
      << "the desktop follows the pointer from here";
  // Its release goes to the desktop; the next motion shows the button up.
  EXPECT_EQ(drag.Move(Qt::NoButton, {330, 200}, kThreshold).action, Action::None);
  EXPECT_FALSE(drag.Active());
}

TEST(WindowDrag, ByHandTheWindowKeepsItsGripUntilTheButtonGoesUp) {
  WindowDrag drag;
  drag.Press(Qt::RightButton, {300, 200}, kWindow, false);
  WindowDrag::Step step = drag.Move(Qt::RightButton, {320, 190}, kThreshold);
  EXPECT_EQ(step.action, Action::MoveTo);
  EXPECT_EQ(step.windowPos, QPoint(120, 40));
  step = drag.Move(Qt::RightButton | Qt::LeftButton, {330, 250}, kThreshold);
  EXPECT_EQ(step.windowPos, QPoint(130, 100)) << "another button does not matter";
  // The release was lost: the first motion without the button ends the move.
  EXPECT_EQ(drag.Move(Qt::LeftButton, {400, 300}, kThreshold).action, Action::None);
  EXPECT_FALSE(drag.Active());
}

TEST(WindowDrag, ARefusedDesktopMoveGoesOnByHand) {
  WindowDrag drag;
  drag.Press(Qt::LeftButton, {300, 200}, kWindow, true);
  ASSERT_EQ(drag.Move(Qt::LeftButton, {320, 200}, kThreshold).action, Action::SystemMove);
  drag.MoveByHand();
  const WindowDrag::Step step = drag.Move(Qt::LeftButton, {320, 200}, kThreshold);
  EXPECT_EQ(step.action, Action::MoveTo);
  EXPECT_EQ(step.windowPos, QPoint(120, 50));
}

}  // namespace
