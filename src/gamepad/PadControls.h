// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>

#include "gamepad/PadControl.h"
#include "gamepad/PadDriver.h"

namespace gamepad {

// Turns what the pads report into presses and releases of pad controls,
// each once: a control is down while any pad holds it, and its press and
// its release are reported when that begins and ends. Nothing is reported
// while the window is not active: going inactive releases what was held,
// and a control held meanwhile counts only once it is pressed again, so a
// pad cannot play a game the player is not looking at.
//
// The left stick gives a direction once it is pushed past kStickPress that
// way and lets it go only when it comes back under kStickRelease, so that
// a stick at rest or drifting gives nothing, a stick held near the mark
// gives one press, and a flick from one side to the other releases the one
// direction before it presses the other.
class PadControls {
 public:
  static constexpr int kStickPress = 16384;   // half way out
  static constexpr int kStickRelease = 8192;  // a quarter

  // A control pressed (true) or released (false) at a time of
  // platform::TickCount.
  using Report = std::function<void(PadControl control, bool pressed, std::uint32_t time)>;
  explicit PadControls(Report report) : report_(std::move(report)) {}

  // The window starts inactive: nothing is reported until it is active.
  void SetActive(bool active, std::uint32_t time);
  void ButtonChanged(int pad, PadControl button, bool down, std::uint32_t time);
  void StickMoved(int pad, StickAxis axis, int value, std::uint32_t time);
  // What the pad held is let go of.
  void PadRemoved(int pad, std::uint32_t time);

  // Pressed and not yet released, as reported.
  bool Held(PadControl control) const { return reported_.test(Index(control)); }

 private:
  using Controls = std::bitset<kPadControlCount>;
  static std::size_t Index(PadControl control) { return static_cast<std::size_t>(control); }
  // The pad's control is now down or up; reports what that changes.
  void Set(int pad, PadControl control, bool down, std::uint32_t time);
  bool AnyPadHolds(PadControl control) const;

  Report report_;
  std::map<int, Controls> pads_;  // what each pad holds, reported or not
  Controls reported_;
  bool active_ = false;
};

}  // namespace gamepad
