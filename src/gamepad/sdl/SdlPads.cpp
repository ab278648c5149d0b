// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/sdl/SdlPads.h"

#include <SDL2/SDL.h>

#include <QtGlobal>
#include <optional>

namespace gamepad {
namespace {

std::optional<PadControl> ControlOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadControl::A;
    case SDL_CONTROLLER_BUTTON_B: return PadControl::B;
    case SDL_CONTROLLER_BUTTON_X: return PadControl::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadControl::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DpadRight;
    default: return std::nullopt;  // the guide button, the sticks' presses, paddles
  }
}

}  // namespace

SdlPads::SdlPads(PadListener& listener, QString& failure) : listener_(listener) {
  // SDL's own handlers would turn the player's Ctrl+C and the desktop's
  // SIGTERM into events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL holds pad input back from a program whose SDL windows are all in
  // the background; the game has none, and filters by its own window.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The kernel's event devices only: SDL's drivers of its own for some
  // pads read their hidraw devices, which the game does not watch, and
  // some of them need to be written to regularly.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  // New devices from SDL's watch of /dev/input, which sees the changes the
  // game's own watch wakes it for; udev would tell SDL of a new pad only
  // after the last of them, and the game would not wake for it. SDL reads
  // this switch from the environment alone. It is set once, from the
  // game's thread, when the first pad appears; the game's other threads
  // (the X11 reader, the painters) never read the environment.
  if (qEnvironmentVariableIsEmpty("SDL_JOYSTICK_DISABLE_UDEV")) qputenv("SDL_JOYSTICK_DISABLE_UDEV", "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    failure = QString::fromUtf8(SDL_GetError());
    return;
  }
  started_ = true;
}

SdlPads::~SdlPads() {
  if (!started_) return;
  open_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Pump() {
  if (!started_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void SdlPads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!open_.contains(event.cbutton.which)) break;
      if (const auto control = ControlOf(event.cbutton.button))
        listener_.ButtonChanged(event.cbutton.which, *control, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (!open_.contains(event.caxis.which)) break;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        listener_.StickMoved(event.caxis.which, StickAxis::X, event.caxis.value);
      else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        listener_.StickMoved(event.caxis.which, StickAxis::Y, event.caxis.value);
      break;
    default: break;  // the joystick events beneath, and whatever else SDL queues
  }
}

void SdlPads::Open(int deviceIndex) {
  const SDL_JoystickID pad = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pad < 0 || open_.contains(pad)) return;
  Controller controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) return;  // gone again, or no longer readable
  const char* name = SDL_GameControllerName(controller.get());
  open_.emplace(pad, std::move(controller));
  listener_.PadAdded(pad, name ? QString::fromUtf8(name) : QStringLiteral("Gamepad"));
}

void SdlPads::Close(SDL_JoystickID pad) {
  if (open_.erase(pad) == 0) return;
  listener_.PadRemoved(pad);
}

}  // namespace gamepad
