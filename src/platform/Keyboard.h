#pragma once

#include <QObject>
#include <QSet>

#include "platform/KeyState.h"

namespace platform {

// The real keyboard as the game's key-state source. It keeps the keys the
// application saw go down and up (auto-repeats ignored, everything released
// when the application loses focus) and, on X11 while one of the game's
// windows is active, also asks the X server for the physical state, which
// knows about keys held since before the window had the focus.
//
// Construct one after the application object; it installs itself as the
// process's key-state source and removes itself when destroyed.
class KeyboardMonitor : public QObject {
 public:
  explicit KeyboardMonitor(QObject* parent = nullptr);
  ~KeyboardMonitor() override;

  bool IsDown(Key key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSet<int> down_;  // Key values seen pressed and not yet released
};

}  // namespace platform
