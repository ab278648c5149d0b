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
//
// The fall's pace must not bend to keys: a period runs to its end unless the
// timer is really changed. Enabling a disabled timer or giving it another
// interval starts a new period; enabling an enabled one or setting the
// interval it has changes nothing.
//
// A held timer keeps its enabled state, its interval and the part of the
// period that had run, but does not tick, so the process sleeps while
// nothing could come of a tick. Released, it ticks once the rest of that
// period has run, then every interval again: a pause costs the time it
// lasts, never more. Time is platform::TickCount().
class Timer {
 public:
  Timer();

  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  std::uint32_t Interval() const { return interval_; }
  void SetEnabled(bool on);
  void SetInterval(std::uint32_t ms);

  bool Held() const { return held_; }
  void SetHeld(bool held);

  // Whether ticks are coming: enabled, not held and with an interval.
  bool Ticking() const { return timer_.isActive(); }
  // While ticking: the milliseconds until the next tick (0 when it is due).
  std::uint32_t UntilTick() const;

  // A tick: the next period begins and OnTimer runs. The system's timer
  // calls it at the end of each period; a test that keeps the clock moves
  // it on by UntilTick() and calls it itself. Only while ticking.
  void Tick();

 private:
  // A new period begins now (or at the release, while held).
  void StartPeriod();
  // Sets the system's timer going for the rest of the period, or stops it.
  void Arm();

  QTimer timer_;
  bool enabled_ = false;
  bool held_ = false;
  std::uint32_t interval_ = 1000;
  // When the period under way began (it may be earlier than a release, by
  // what had run before the hold).
  std::uint32_t periodStart_ = 0;
  // While held: how much of the period had run.
  std::uint32_t heldElapsed_ = 0;
  // The system's timer is set for the rest of a period, shorter than the
  // interval; at its tick it goes back to the interval.
  bool restOfPeriod_ = false;
};

}  // namespace session
