// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/IdleTimers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "engine/Root.h"
#include "session/GameSession.h"
#include "window/PreviewColumn.h"

namespace {

// Ticks of the eyes timer with the pointer in one place before it stops.
constexpr int kEyesRestTicks = 5;

}  // namespace

IdleTimers::IdleTimers(QWidget& window, GameSession& session, PreviewColumn& column)
    : window_(window), session_(session), column_(column) {
  eyesTimer_.setInterval(200);
  connect(&eyesTimer_, &QTimer::timeout, this, [this] { EyesTimerTimer(); });
  QCoreApplication::instance()->installEventFilter(this);
}

bool IdleTimers::EyesFollowPointer() const {
  const GravokRoot* well = session_.Well();
  return window_.isVisible() && !window_.isMinimized() && !session_.State().GetShowNext() && well &&
         (session_.Paused() || well->GameOver);
}

void IdleTimers::SyncTimers() {
  session_.HoldFallUnlessItCanStep();
  if (EyesFollowPointer())
    WakeEyes();
  else
    eyesTimer_.stop();
}

void IdleTimers::WakeEyes() {
  restTicks_ = 0;
  if (!eyesTimer_.isActive() && EyesFollowPointer()) eyesTimer_.start();
}

void IdleTimers::EyesTimerTimer() {
  if (!EyesFollowPointer()) {
    eyesTimer_.stop();
    return;
  }
  // A pointer at rest changes nothing: no redraw, and after a while no more
  // ticks until it moves again.
  if (!column_.FollowPointer(window_.mapFromGlobal(QCursor::pos()))) {
    if (++restTicks_ >= kEyesRestTicks) eyesTimer_.stop();
    return;
  }
  restTicks_ = 0;
}

bool IdleTimers::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
      if (!eyesTimer_.isActive()) WakeEyes();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}
