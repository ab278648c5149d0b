#include "platform/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

#ifdef GRAVOK_HAVE_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace platform {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& e) {
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  switch (e.key()) {
    case Qt::Key_F12: return Key::F12;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_2: return keypad ? std::optional(Key::Numpad2) : std::nullopt;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Execute: return Key::Execute;
    default: return std::nullopt;
  }
}

#ifdef GRAVOK_HAVE_X11
// The X server's answer for the physical key; nullopt when there is no X
// display (offscreen, Wayland) or no active window of ours.
std::optional<bool> PhysicalState(Key key) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display() || !QGuiApplication::focusWindow()) return std::nullopt;
  Display* display = x11->display();
  KeySym syms[2] = {0, 0};
  switch (key) {
    case Key::F12: syms[0] = XK_F12; break;
    case Key::Down: syms[0] = XK_Down; break;
    case Key::Numpad2: syms[0] = XK_KP_2; break;
    case Key::Space: syms[0] = XK_space; break;
    case Key::Enter: syms[0] = XK_Return; syms[1] = XK_KP_Enter; break;
    case Key::Execute: syms[0] = XK_Execute; break;
  }
  char keys[32];
  XQueryKeymap(display, keys);
  for (KeySym sym : syms) {
    if (sym == 0) continue;
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code != 0 && (keys[code / 8] & (1 << (code % 8)))) return true;
  }
  return false;
}
#endif

}  // namespace

KeyboardMonitor::KeyboardMonitor(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
  SetKeyStateSource([this](Key key) { return IsDown(key); });
}

KeyboardMonitor::~KeyboardMonitor() { SetKeyStateSource({}); }

bool KeyboardMonitor::IsDown(Key key) const {
#ifdef GRAVOK_HAVE_X11
  if (auto physical = PhysicalState(key); physical && *physical) return true;
#endif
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
      down_.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
