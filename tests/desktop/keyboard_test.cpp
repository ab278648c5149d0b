// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real keyboard as key-state source: which answer wins, and that the
// F12 pause of line removal ends when F12 goes up, whether the physical key
// state can be read (X11) or only key events tell (Wayland).

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "desktop/Keyboard.h"
#include "platform/KeyState.h"

namespace {

using platform::Key;

class KeyboardTest : public testing::Test {
 protected:
  // The physical state the monitor reads: nullopt where none can be read.
  std::optional<bool> physical_;
  desktop::KeyboardMonitor monitor_{[this](platform::Key) { return physical_; }};
  QWindow window_;

  void Send(QEvent::Type type, int qtKey, bool autoRepeat = false) {
    QKeyEvent e(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&window_, &e);
  }
};

TEST_F(KeyboardTest, ThePhysicalStateIsTheAnswerBothWays) {
  physical_ = false;
  // F12 went down and up while the game was busy: its release is still
  // queued, yet the key reads as up.
  Send(QEvent::KeyPress, Qt::Key_F12);
  EXPECT_FALSE(monitor_.IsDown(platform::Key::F12));
  // Held since before the window had the focus: no press was seen.
  physical_ = true;
  EXPECT_TRUE(monitor_.IsDown(platform::Key::Space));
}

TEST_F(KeyboardTest, WithoutPhysicalStateKeyEventsDecide) {
  Send(QEvent::KeyPress, Qt::Key_Space);
  EXPECT_TRUE(monitor_.IsDown(platform::Key::Space));
  Send(QEvent::KeyRelease, Qt::Key_Space, /*autoRepeat=*/true);
  EXPECT_TRUE(monitor_.IsDown(platform::Key::Space)) << "a repeat is no release";
  Send(QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(monitor_.IsDown(platform::Key::Space));

  Send(QEvent::KeyPress, Qt::Key_Down);
  QEvent away(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(qApp, &away);
  EXPECT_FALSE(monitor_.IsDown(platform::Key::Down)) << "the release went to another application";
}

// The F12 pause of line removal, with F12's release still in the queue when
// the pause begins.
class F12PauseTest : public KeyboardTest {
 protected:
  // The monitor, guarded against the fault the test looks for: after many
  // questions F12 reads as up, so a pause that never learns of the release
  // ends (and fails) instead of hanging.
  class Guarded final : public platform::HeldKeys {
   public:
    explicit Guarded(F12PauseTest& test) : test_(test) {}
    bool IsDown(platform::Key key) const override {
      return ++test_.questions_ <= 20000 && test_.monitor_.IsDown(key);
    }
    void Wait(std::chrono::milliseconds time) override { test_.monitor_.Wait(time); }

   private:
    F12PauseTest& test_;
  };

  void RunPause() {
    Send(QEvent::KeyPress, Qt::Key_F12);
    QKeyEvent* release = new QKeyEvent(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    QCoreApplication::postEvent(&window_, release);
    Guarded(*this).WaitUntilUp(platform::Key::F12);
  }
  int questions_ = 0;
};

TEST_F(F12PauseTest, EndsWhenTheReleaseArrivesAsAnEventMeanwhile) {
  int ticks = 0;
  QTimer fall;  // stands for the game's timers: they must not run inside the pause
  fall.setInterval(0);
  QObject::connect(&fall, &QTimer::timeout, [&] { ++ticks; });
  fall.start();
  RunPause();
  EXPECT_LT(questions_, 20000) << "the release was never taken in";
  EXPECT_EQ(ticks, 0) << "a timer ran inside the pause";
  EXPECT_FALSE(monitor_.IsDown(platform::Key::F12));
  QCoreApplication::processEvents();
  EXPECT_GT(ticks, 0) << "the timer was only postponed";
}

}  // namespace
