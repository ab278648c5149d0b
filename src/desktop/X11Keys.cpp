// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from any Qt event header: Xlib defines macros (KeyPress,
// KeyRelease, None) that clash with Qt's names.
#include "desktop/X11Keys.h"

#include <QGuiApplication>

#ifdef GRAVOK_HAVE_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace desktop {

#ifdef GRAVOK_HAVE_X11
// Asks the X server directly, over the display connection Qt already holds, which keys or mouse
// buttons are down, so the answer does not wait for Qt to process input events. Without that
// connection both functions return nullopt, which callers must keep apart from "not pressed". Only
// the key query also needs a focused window of the application.
std::optional<bool> PhysicalKeyState(platform::Key key) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display() || !QGuiApplication::focusWindow()) return std::nullopt;
  Display* display = x11->display();
  // Zero marks an unused slot. Enter fills both, so either Enter key counts.
  KeySym syms[2] = {0, 0};
  switch (key) {
    case platform::Key::F12: syms[0] = XK_F12; break;
    case platform::Key::Down: syms[0] = XK_Down; break;
    case platform::Key::Numpad2: syms[0] = XK_KP_2; break;
    case platform::Key::Space: syms[0] = XK_space; break;
    case platform::Key::Enter:
      syms[0] = XK_Return;
      syms[1] = XK_KP_Enter;
      break;
    case platform::Key::Execute: syms[0] = XK_Execute; break;
  }
  char keys[32];
  XQueryKeymap(display, keys);
  for (KeySym sym : syms) {
    if (sym == 0) continue;
    const KeyCode code = XKeysymToKeycode(display, sym);
    // The map holds one bit per keycode: code 36 is bit 4 of byte 4. Code 0 means the keyboard has
    // no such key.
    if (code != 0 && (keys[code / 8] & (1 << (code % 8)))) return true;
  }
  return false;
}

std::optional<Qt::MouseButtons> PhysicalMouseButtons() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return std::nullopt;
  Display* display = x11->display();
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  // False means the pointer is on another screen, so the buttons count as unknown, not as
  // released.
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask))
    return std::nullopt;
  Qt::MouseButtons buttons;
  if (mask & Button1Mask) buttons |= Qt::LeftButton;
  if (mask & Button2Mask) buttons |= Qt::MiddleButton;
  if (mask & Button3Mask) buttons |= Qt::RightButton;
  return buttons;
}
#else
std::optional<bool> PhysicalKeyState(platform::Key) { return std::nullopt; }
std::optional<Qt::MouseButtons> PhysicalMouseButtons() { return std::nullopt; }
#endif

}  // namespace desktop
