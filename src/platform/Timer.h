#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>

namespace platform {

// A repeating timer with the game's rules: it ticks only while it is enabled
// and its interval is above 0 (an interval of 0 keeps it silent, unlike a
// QTimer), and the interval is an unsigned number of milliseconds.
// Changing the interval or enabling it restarts the count.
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

 private:
  void Restart() {
    if (enabled_ && interval_ > 0) {
      // QTimer counts in int milliseconds; nothing the game sets comes
      // near that limit, but an unsigned value must not wrap to negative.
      timer_.start(static_cast<int>(std::min<std::uint32_t>(interval_, 0x7FFFFFFF)));
    } else {
      timer_.stop();
    }
  }

  QTimer timer_;
  bool enabled_ = false;
  std::uint32_t interval_ = 1000;
};

}  // namespace platform
