// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <memory>

#include "gamepad/sdl/SdlPads.h"
#include "gamepad/sdl/VirtualPad.h"

namespace gamepad {

// The pads of SdlPads and one virtual pad played from a script, a line at
// a time, for runs of the real game with nobody at the pad: the module
// plays one when GRAVOK_VIRTUAL_PAD names a FIFO to read the lines from.
// A line is one of
//   BUTTON 1 | BUTTON 0   a button down or up, by SDL's name (a, b, x, y,
//                         back, start, leftshoulder, rightshoulder, dpup,
//                         dpdown, dpleft, dpright)
//   AXIS VALUE            an axis (leftx, lefty, ...) at -32768 to 32767
//   unplug | plug         the pad goes, or a new one comes
// Lines it does not understand are ignored. The pads are read after each
// line.
class ScriptedPad final : public PadDriver {
 public:
  // failure says why when the script cannot be opened or SDL not started;
  // the driver then reads nothing.
  ScriptedPad(const QString& script, PadListener& listener, QString& failure);
  ~ScriptedPad() override;
  ScriptedPad(const ScriptedPad&) = delete;
  ScriptedPad& operator=(const ScriptedPad&) = delete;

  bool Started() const { return pads_.Started() && notifier_ != nullptr; }
  void Pump() override { pads_.Pump(); }

  // Plays one line of a script.
  void Play(const QByteArray& line);

 private:
  void ReadScript();

  SdlPads pads_;
  std::unique_ptr<VirtualPad> pad_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QByteArray pending_;  // the start of a line not yet ended
};

}  // namespace gamepad
