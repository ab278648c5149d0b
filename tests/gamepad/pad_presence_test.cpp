// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which input devices are pads, from the kernel's description alone.
#include <gtest/gtest.h>

#include <QStringList>

#include "PadFolders.h"
#include "gamepad/PadPresence.h"

namespace {

// Runs one table of key-capability strings through two checks: HasPadButtons on the bare string,
// and PadDevices on a folder tree holding an entry for each row. The row's flag is the expected
// answer for both, so the two must agree.
struct Device {
  const char* Kind;
  QString Keys;
  bool Pad;
};

TEST(PadPresence, OnlyDevicesWithAPadsButtonsArePads) {
  using namespace code;
  // sysfs prints the key bitmap as 64-bit hex words, highest first. The Xbox row's first of five
  // words covers keys 256 to 319; its lowest set bit, 48, is key 304, BTN_SOUTH.
  const Device devices[] = {
      {"keyboard", KeyCapabilities({KeyEsc, KeyA}), false},
      // A keyboard as sysfs really shows it, and a wired Xbox 360 pad.
      {"keyboard (sysfs)", QStringLiteral("1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe"),
       false},
      {"Xbox 360 pad (sysfs)", QStringLiteral("7cdb000000000000 0 0 0 0"), true},
      {"mouse", KeyCapabilities({BtnLeft, BtnRight}), false},
      {"touchpad", KeyCapabilities({BtnLeft, BtnToolFinger, BtnTouch}), false},
      {"tablet", KeyCapabilities({BtnToolPen, BtnStylus, BtnTouch}), false},
      {"pad", KeyCapabilities({BtnSouth, BtnEast, BtnStart}), true},
      {"joystick", KeyCapabilities({BtnTrigger}), true},
      {"the last of the pad's buttons", KeyCapabilities({BtnThumbR}), true},
      {"a pad's D-pad as extra buttons", KeyCapabilities({BtnTriggerHappy1}), true},
      {"a pad's motion sensors", QStringLiteral("0"), false},
      {"nothing readable", QStringLiteral("zz"), false},
  };
  PadFolders folders;
  QStringList expected;
  int n = 0;
  for (const Device& device : devices) {
    EXPECT_EQ(gamepad::HasPadButtons(device.Keys), device.Pad) << device.Kind;
    // Numbered by table row, pad or not, so the Xbox pad is event2.
    const QString name = QStringLiteral("event%1").arg(n++);
    folders.Add(name, device.Keys);
    if (device.Pad) expected << name;
  }
  QStringList found = gamepad::PadDevices(folders.Folders().Classes);
  // Sorted so the order PadDevices lists them in doesn't matter.
  found.sort();
  expected.sort();
  EXPECT_EQ(found, expected);
  // A folder that was never added yields an empty list.
  EXPECT_TRUE(gamepad::PadDevices(folders.Folders().Classes + QStringLiteral("/none")).isEmpty());
}

}  // namespace
