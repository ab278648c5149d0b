// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gravok-gamepad module's entry point: the pads through SDL's game
// controllers, with a scripted one beside them where GRAVOK_VIRTUAL_PAD
// names its script.
#include <QtGlobal>
#include <memory>

#include "gamepad/PadDriver.h"
#include "gamepad/sdl/ScriptedPad.h"
#include "gamepad/sdl/SdlPads.h"

extern "C" Q_DECL_EXPORT gamepad::PadDriver* GravokOpenPadDriver(gamepad::PadListener& listener,
                                                                 QString& failure) {
  const QString script = qEnvironmentVariable("GRAVOK_VIRTUAL_PAD");
  if (!script.isEmpty()) {
    auto scripted = std::make_unique<gamepad::ScriptedPad>(script, listener, failure);
    return scripted->Started() ? scripted.release() : nullptr;
  }
  auto pads = std::make_unique<gamepad::SdlPads>(listener, failure);
  return pads->Started() ? pads.release() : nullptr;
}
