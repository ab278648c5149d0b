// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <thread>

#include "desktop/X11Keys.h"

namespace desktop {
namespace {

// The 2 of the top row and the keypad share one Qt code, so only the keypad modifier tells them
// apart. Return and Enter become one key: releasing either marks both as up. Keys without a
// mapping give nullopt and are not tracked.
std::optional<platform::Key> KeyOf(const QKeyEvent& e) {
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  switch (e.key()) {
    case Qt::Key_F12: return platform::Key::F12;
    case Qt::Key_Down: return platform::Key::Down;
    case Qt::Key_2: return keypad ? std::optional(platform::Key::Numpad2) : std::nullopt;
    case Qt::Key_Space: return platform::Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return platform::Key::Enter;
    case Qt::Key_Execute: return platform::Key::Execute;
    default: return std::nullopt;
  }
}

// Events that would run game code while the game waits inside a pause. A
// timer event is only postponed (its timer fires again); input, focus
// changes and close requests that arrive during the wait are dropped.
bool HeldBackWhileWaiting(QEvent::Type type) {
  switch (type) {
    case QEvent::Timer:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close: return true;
    default: return false;
  }
}

}  // namespace

KeyboardMonitor::KeyboardMonitor(QObject* parent) : KeyboardMonitor(PhysicalKeyState, parent) {}

KeyboardMonitor::KeyboardMonitor(PhysicalReader physical, QObject* parent)
    : QObject(parent), physical_(std::move(physical)) {
  // A filter on the application sees the events of every object in its thread, whichever window
  // has the focus.
  qApp->installEventFilter(this);
}

KeyboardMonitor::~KeyboardMonitor() = default;

bool KeyboardMonitor::IsDown(platform::Key key) const {
  // A physical "up" also wins over down_; only nullopt falls through to the recorded events.
  if (physical_) {
    if (const std::optional<bool> physical = physical_(key)) return *physical;
  }
  return down_.contains(static_cast<int>(key));
}

void KeyboardMonitor::Wait(std::chrono::milliseconds time) {
  // F12 serves as a probe: whether it can be read matters here, not whether it is held.
  const bool physicalKnown = physical_ && physical_(platform::Key::F12).has_value();
  // The flag keeps a Wait called from inside processEvents from taking in events again; that inner
  // call only sleeps.
  if (!physicalKnown && !waiting_) {
    waiting_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    waiting_ = false;
  }
  // The thread sleeps the full time, so a release that arrives meanwhile is recorded only when
  // events are next processed.
  std::this_thread::sleep_for(time);
}

bool KeyboardMonitor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Every key event passes each object on its way; count it once, at
      // its window.
      if (!watched->isWindowType()) break;
      auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeat can deliver release and press pairs for a held key, which would make it look
      // up for a moment.
      if (key->isAutoRepeat()) break;
      if (auto k = KeyOf(*key)) {
        if (event->type() == QEvent::KeyPress)
          down_.insert(static_cast<int>(*k));
        else
          down_.remove(static_cast<int>(*k));
      }
      break;
    }
    // A key let go while another application is active sends its release there, so it would
    // otherwise stay in down_.
    case QEvent::ApplicationDeactivate: down_.clear(); break;
    default: break;
  }
  // This comes after the bookkeeping above, so a release swallowed during Wait has already left
  // down_. Returning true keeps the event from its receiver.
  if (waiting_ && HeldBackWhileWaiting(event->type())) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace desktop
