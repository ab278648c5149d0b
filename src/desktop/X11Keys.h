// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/qnamespace.h>
#include <optional>

#include "platform/KeyState.h"

namespace desktop {

// The X server's answer for the physical key: nullopt when there is no X
// display (offscreen, Wayland, a build without X11) or none of the
// application's windows is active.
std::optional<bool> PhysicalKeyState(platform::Key key);

// The mouse buttons the X server knows to be held now; nullopt without an X
// display.
std::optional<Qt::MouseButtons> PhysicalMouseButtons();

}  // namespace desktop
