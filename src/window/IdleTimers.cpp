// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the fall and eyes timers run: only while a tick can change something
// on screen, so a window in the background, a paused game or a finished one
// leaves the process asleep.

#include <QCursor>
#include <QEvent>

#include "components/Eyes.h"
#include "window/MainWindow.h"

namespace {

// Ticks of the eyes timer with the pointer in one place before it stops.
constexpr int kEyesRestTicks = 5;

}  // namespace

bool TfmMain::EyesFollowPointer() const {
  const GravokRoot* well = session_.Well();
  return isVisible() && !isMinimized() && !session_.State().GetShowNext() && Eyes && well &&
         (session_.Paused() || well->GameOver);
}

void TfmMain::SyncTimers() {
  session_.HoldFallUnlessItCanStep();
  if (EyesFollowPointer())
    WakeEyes();
  else
    EyesTimer.stop();
}

void TfmMain::WakeEyes() {
  eyesRestTicks_ = 0;
  if (!EyesTimer.isActive() && EyesFollowPointer()) EyesTimer.start();
}

void TfmMain::EyesTimerTimer() {
  if (!EyesFollowPointer()) {
    EyesTimer.stop();
    return;
  }
  const QPoint p = mapFromGlobal(QCursor::pos());
  // A pointer at rest changes nothing: no redraw, and after a while no more
  // ticks until it moves again.
  if (p == lastLook_) {
    if (++eyesRestTicks_ >= kEyesRestTicks) EyesTimer.stop();
    return;
  }
  eyesRestTicks_ = 0;
  EyesLook(&p, false);
  lastLook_ = p;
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  // The pointer moving over any of the game's windows wakes the eyes.
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
      if (!EyesTimer.isActive()) WakeEyes();
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}
