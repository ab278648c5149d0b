// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <QString>
#include <map>
#include <memory>

#include "gamepad/PadDriver.h"

namespace gamepad {

// The pads as SDL's game controller API reads them, with the mapping
// database SDL carries, which knows the layouts of the pads people own.
// SDL is started for its game controllers alone: no video, no audio, no
// signal handlers, no thread. It reads the kernel's event devices itself
// (not hidraw, and learning of new devices by watching /dev/input rather
// than through udev), so that whatever it could read is something the
// game's own watch of /dev/input and of the pads' devices wakes it for.
//
// SDL's state is the process's: one SdlPads at a time.
class SdlPads final : public PadDriver {
 public:
  // Starts SDL; Started() tells whether it did, and failure why not.
  SdlPads(PadListener& listener, QString& failure);
  ~SdlPads() override;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  bool Started() const { return started_; }
  void Pump() override;

 private:
  struct CloseController {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
  };
  using Controller = std::unique_ptr<SDL_GameController, CloseController>;

  void Open(int deviceIndex);
  void Close(SDL_JoystickID pad);
  void Handle(const SDL_Event& event);

  PadListener& listener_;
  bool started_ = false;
  std::map<SDL_JoystickID, Controller> open_;  // by SDL's instance id, which is the pad's number
};

}  // namespace gamepad
