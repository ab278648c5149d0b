// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL2/SDL_gamecontroller.h>

namespace gamepad {

// A pad that exists only inside SDL (its virtual joystick), with the game
// controller layout: what is set on it, SDL reports as a real pad's input
// with the next events it reads. For the tests and for scripted runs.
// SDL's game controllers must be started and stay so while it lives.
class VirtualPad {
 public:
  explicit VirtualPad(const char* name = "Virtual pad");
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void SetButton(SDL_GameControllerButton button, bool down);
  // value from -32768 to 32767
  void SetAxis(SDL_GameControllerAxis axis, int value);
  // The pad goes, as if pulled out; it cannot come back.
  void Unplug();

 private:
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace gamepad
