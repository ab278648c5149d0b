// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "gamepad/PadControl.h"

namespace gamepad {

enum class StickAxis { X, Y };

// What the pad driver tells of the pads, as it reads them. A pad is named
// by a number that stays its own while it is connected.
class PadListener {
 public:
  virtual void PadAdded(int pad, const QString& name) = 0;
  // Whatever the pad held is to be let go.
  virtual void PadRemoved(int pad) = 0;
  // button is a D-pad direction, a face or shoulder button, Start or Back
  // (never a stick direction).
  virtual void ButtonChanged(int pad, PadControl button, bool down) = 0;
  // The left stick's position on one axis, from -32768 to 32767, negative
  // to the left and upwards, as the pad reports it (with its own noise).
  virtual void StickMoved(int pad, StickAxis axis, int value) = 0;

 protected:
  ~PadListener() = default;
};

// What reads the pads, behind Gamepad. It lives in a module of its own
// (gravok-gamepad), loaded only when a pad is present or wanted, so that SDL
// is mapped only into a game that has a pad to read.
class PadDriver {
 public:
  virtual ~PadDriver() = default;
  // Reads all the pads sent since the last call, pads that came or went
  // among them, and reports it to the listener it was opened with, in
  // order. Called when a pad's device has input and when the folder of
  // input devices changes; the driver itself never wakes the game (but for
  // the scripted pad, which reads when its script has a line).
  virtual void Pump() = 0;
};

// The module's one entry point: a driver reporting to listener, owned by
// the caller, or null with why in failure. One driver at a time.
using OpenPadDriverFunction = PadDriver* (*)(PadListener& listener, QString& failure);
inline constexpr char kOpenPadDriverSymbol[] = "GravokOpenPadDriver";

}  // namespace gamepad
