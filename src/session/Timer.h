// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

namespace session {

// A repeating timer with the game's rules: it ticks only while it is enabled
// and its interval is above 0 (an interval of 0 keeps it silent, unlike a
// QTimer), and the interval is an unsigned number of milliseconds.
// Changing the interval or enabling it restarts the count.
//
// A held timer keeps its enabled state and interval but does not tick, so
// the process sleeps while nothing could come of a tick; releasing it
// restarts the count with the interval it has.
class Timer {
 public:
  Timer() {
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTimer) OnTimer();
    });
  }

  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  std::uint32_t Interval() const { return interval_; }

  void SetEnabled(bool on) {
    enabled_ = on;
    Restart();
  }
  void SetInterval(std::uint32_t ms) {
    interval_ = ms;
    Restart();
  }

  bool Held() const { return held_; }
  void SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    Restart();
  }

  // Whether ticks are coming: enabled, not held and with an interval.
  bool Ticking() const { return timer_.isActive(); }

 private:
  void Restart() {
    if (enabled_ && !held_ && interval_ > 0) {
      // QTimer counts in int milliseconds; nothing the game sets comes
      // near that limit, but an unsigned value must not wrap to negative.
      timer_.start(static_cast<int>(std::min<std::uint32_t>(interval_, 0x7FFFFFFF)));
    } else {
      timer_.stop();
    }
  }

  QTimer timer_;
  bool enabled_ = false;
  bool held_ = false;
  std::uint32_t interval_ = 1000;
};

}  // namespace session
