/*
 * Tracks held keys through an event filter on the whole application and answers key-state
 * questions from that record together with the physical keyboard state. Construction installs the
 * filter and registers IsDown as the key-state source; destruction replaces that source with an
 * empty one, because the registered lambda captures this.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

#include "platform/X11Keys.h"

namespace platform {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& e) {
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  switch (e.key()) {
    case Qt::Key_F12: return Key::F12;
    case Qt::Key_Down: return Key::Down;
    // The 2 of the main key row yields nothing; only the keypad's counts.
    case Qt::Key_2: return keypad ? std::optional(Key::Numpad2) : std::nullopt;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Execute: return Key::Execute;
    default: return std::nullopt;
  }
}


}  // namespace

KeyboardMonitor::KeyboardMonitor(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  SetKeyStateSource([this](Key key) { return IsDown(key); });
}

KeyboardMonitor::~KeyboardMonitor() { SetKeyStateSource({}); }

bool KeyboardMonitor::IsDown(Key key) const {
  // Only a physical "down" settles the question. A physical "up", or no answer, falls through to
  // the recorded events.
  if (auto physical = PhysicalKeyState(key); physical && *physical) return true;
  return down_.contains(static_cast<int>(key));
}

bool KeyboardMonitor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Every key event passes each object on its way; count it once, at
      // its window.
      if (!watched->isWindowType()) break;
      auto* key = static_cast<QKeyEvent*>(event);
      // A held key can repeat as release and press pairs, which would make it read as up for
      // moments.
      if (key->isAutoRepeat()) break;
      if (auto k = KeyOf(*key)) {
        if (event->type() == QEvent::KeyPress)
          down_.insert(static_cast<int>(*k));
        else
          down_.remove(static_cast<int>(*k));
      }
      break;
    }
    case QEvent::ApplicationDeactivate:
      // Releases that happen while another application is active are not delivered here, so a key
      // left in the set would seem stuck.
      down_.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
