// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/PadControls.h"

namespace gamepad {

// Merges the input of several pads into single presses and releases. Buttons and stick directions
// both go through Set, which records each pad's holds in pads_ and checks them against reported_,
// the presses already sent, before calling report_. Going inactive and losing a pad send the
// releases still owed.
void PadControls::SetActive(bool active, std::uint32_t time) {
  active_ = active;
  if (active) return;
  for (std::size_t i = 0; i < kPadControlCount; ++i) {
    if (!reported_.test(i)) continue;
    reported_.reset(i);
    report_(static_cast<PadControl>(i), false, time);
  }
}

void PadControls::ButtonChanged(int pad, PadControl button, bool down, std::uint32_t time) {
  Set(pad, button, down, time);
}

void PadControls::StickMoved(int pad, StickAxis axis, int value, std::uint32_t time) {
  const PadControl negative = axis == StickAxis::X ? PadControl::StickLeft : PadControl::StickUp;
  const PadControl positive = axis == StickAxis::X ? PadControl::StickRight : PadControl::StickDown;
  const Controls& held = pads_[pad];
  bool negativeDown = held.test(Index(negative));
  bool positiveDown = held.test(Index(positive));
  // With the stick right at 16384, 8192 still holds and 8191 lets go.
  if (negativeDown && value > -kStickRelease) negativeDown = false;
  if (positiveDown && value < kStickRelease) positiveDown = false;
  // A new direction is taken only once neither is held; a jump from -20000 to 20000 drops left
  // above, then takes right here.
  if (!negativeDown && !positiveDown) {
    negativeDown = value <= -kStickPress;
    positiveDown = value >= kStickPress;
  }
  // The direction let go of first, so that a flick across releases one
  // before it presses the other.
  if (!negativeDown) Set(pad, negative, false, time);
  if (!positiveDown) Set(pad, positive, false, time);
  if (negativeDown) Set(pad, negative, true, time);
  if (positiveDown) Set(pad, positive, true, time);
}

void PadControls::PadRemoved(int pad, std::uint32_t time) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  const Controls held = found->second;
  // Erased before the loop, so that AnyPadHolds asks only the remaining pads.
  pads_.erase(found);
  for (std::size_t i = 0; i < kPadControlCount; ++i) {
    if (held.test(i) && reported_.test(i) && !AnyPadHolds(static_cast<PadControl>(i))) {
      reported_.reset(i);
      report_(static_cast<PadControl>(i), false, time);
    }
  }
}

void PadControls::Set(int pad, PadControl control, bool down, std::uint32_t time) {
  Controls& held = pads_[pad];
  const std::size_t i = Index(control);
  if (held.test(i) == down) return;  // a repeated report
  held.set(i, down);
  // A press while inactive stays in pads_ alone; repeats of it return early above, so it needs a
  // release before it can be reported.
  if (down && active_ && !reported_.test(i)) {
    reported_.set(i);
    report_(control, true, time);
  } else if (!down && reported_.test(i) && !AnyPadHolds(control)) {
    reported_.reset(i);
    report_(control, false, time);
  }
}

bool PadControls::AnyPadHolds(PadControl control) const {
  for (const auto& [pad, held] : pads_) {
    if (held.test(Index(control))) return true;
  }
  return false;
}

}  // namespace gamepad
