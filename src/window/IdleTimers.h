// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class GameSession;
class PreviewColumn;
class QWidget;

// When the fall and eyes timers run: only while a tick can change something
// on screen, so a window in the background, a paused game or a finished one
// leaves the process asleep. The fall timer is the session's; it is held
// unless a tick can step. The eyes' timer (200 ms) runs only while the bee
// follows the pointer (the preview off, the game paused or over) and the
// pointer moves: pointer motion over any of the game's windows wakes it, a
// pointer at rest lets it stop.
//
// The window, the session and the column must outlive the timers.
class IdleTimers : public QObject {
 public:
  IdleTimers(QWidget& window, GameSession& session, PreviewColumn& column);

  // Called whenever one of the conditions above may have changed.
  void SyncTimers();
  // One tick of the eyes' timer: the eyes turn to the pointer.
  void EyesTimerTimer();
  bool EyesTimerRunning() const { return eyesTimer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool EyesFollowPointer() const;
  void WakeEyes();

  QWidget& window_;
  GameSession& session_;
  PreviewColumn& column_;
  QTimer eyesTimer_;
  int restTicks_ = 0;  // eyes timer ticks since the pointer last moved
};
