// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace gamepad {

// Where the system shows its input devices: their nodes (eventN) and, by
// the same names, the kernel's description of each. The game's are the
// system's; tests make folders of their own.
struct InputFolders {
  QString Devices = QStringLiteral("/dev/input");
  QString Classes = QStringLiteral("/sys/class/input");
};

// The event devices (by their names, "event7") that are pads or joysticks,
// as the kernel describes them: a device with any of the buttons the
// kernel reserves for joysticks and pads (BTN_JOYSTICK to BTN_THUMBR, or
// the extra BTN_TRIGGER_HAPPY range that some pads' D-pads use). Keyboards,
// mice, touchpads, tablets and a pad's motion sensors have none of them.
// Reading the description opens no device and needs no permission on it.
QStringList PadDevices(const QString& classesFolder);

// Whether a device's key capabilities (the kernel's hexadecimal words,
// most significant first, as sysfs shows them) include a pad's buttons.
bool HasPadButtons(const QString& keyCapabilities);

}  // namespace gamepad
