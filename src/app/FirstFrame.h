// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Runs a task once, after the first window of the program has painted its
// first frame: work the start must do but the player does not look at (the
// icon for the desktop's panel, handing the start's memory back) then waits
// for the window instead of coming before its first picture.
class AfterFirstFrame : public QObject {
 public:
  // Watches every event of the application until then.
  explicit AfterFirstFrame(std::function<void()> task);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> task_;
};
