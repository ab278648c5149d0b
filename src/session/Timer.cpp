// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Timer.h"

#include <algorithm>

#include "platform/Clock.h"

namespace session {
namespace {

// QTimer counts in int milliseconds; nothing the game sets comes near that
// limit, but an unsigned value must not wrap to negative.
int QtMilliseconds(std::uint32_t ms) { return static_cast<int>(std::min<std::uint32_t>(ms, 0x7FFFFFFF)); }

}  // namespace

Timer::Timer() {
  // A repeating timer keeps the rhythm of its periods itself; coarse, so the
  // system may wake the process together with others.
  timer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) StartPeriod();
  Arm();
}

void Timer::SetInterval(std::uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  StartPeriod();
  Arm();
}

void Timer::SetHeld(bool held) {
  if (held == held_) return;
  const std::uint32_t now = platform::TickCount();
  if (held)
    heldElapsed_ = std::min(now - periodStart_, interval_);
  else
    periodStart_ = now - heldElapsed_;
  held_ = held;
  Arm();
}

std::uint32_t Timer::UntilTick() const {
  const std::uint32_t elapsed = platform::TickCount() - periodStart_;
  return elapsed >= interval_ ? 0 : interval_ - elapsed;
}

void Timer::Tick() {
  periodStart_ = platform::TickCount();
  if (restOfPeriod_) {
    restOfPeriod_ = false;
    timer_.start(QtMilliseconds(interval_));
  }
  if (OnTimer) OnTimer();
}

void Timer::StartPeriod() {
  if (held_)
    heldElapsed_ = 0;
  else
    periodStart_ = platform::TickCount();
}

void Timer::Arm() {
  if (!enabled_ || held_ || interval_ == 0) {
    timer_.stop();
    restOfPeriod_ = false;
    return;
  }
  const std::uint32_t rest = UntilTick();
  restOfPeriod_ = rest != interval_;
  timer_.start(QtMilliseconds(rest));
}

}  // namespace session
