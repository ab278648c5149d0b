// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/PadPresence.h"

#include <dirent.h>

#include <QFile>
#include <cstdint>

namespace gamepad {
namespace {

// From linux/input-event-codes.h: BTN_JOYSTICK (BTN_TRIGGER) up to and
// with BTN_THUMBR, and BTN_TRIGGER_HAPPY1 to BTN_TRIGGER_HAPPY40.
struct ButtonRange {
  int First, Last;
};
constexpr ButtonRange kPadButtons[] = {{0x120, 0x13e}, {0x2c0, 0x2e7}};

// sysfs prints the bitmap in words of the kernel's long.
constexpr int kWordBits = 64;

}  // namespace

bool HasPadButtons(const QString& keyCapabilities) {
  const QStringList words = keyCapabilities.simplified().split(u' ', Qt::SkipEmptyParts);
  const auto bit = [&words](int code) {
    const qsizetype word = code / kWordBits;
    if (word >= words.size()) return false;
    bool ok = false;
    const std::uint64_t value = words.at(words.size() - 1 - word).toULongLong(&ok, 16);
    return ok && ((value >> (code % kWordBits)) & 1U) != 0;
  };
  for (const ButtonRange& range : kPadButtons) {
    for (int code = range.First; code <= range.Last; ++code) {
      if (bit(code)) return true;
    }
  }
  return false;
}

// The folder is listed by the C library: Qt's listing with a name filter
// would compile a regular expression, and map its library, at every start.
QStringList PadDevices(const QString& classesFolder) {
  QStringList pads;
  DIR* folder = ::opendir(QFile::encodeName(classesFolder).constData());
  if (!folder) return pads;
  while (const dirent* entry = ::readdir(folder)) {
    const QString device = QFile::decodeName(entry->d_name);
    if (!device.startsWith(QLatin1String("event"))) continue;
    QFile keys(classesFolder + u'/' + device + QStringLiteral("/device/capabilities/key"));
    if (keys.open(QIODevice::ReadOnly) && HasPadButtons(QString::fromLatin1(keys.readAll()))) pads << device;
  }
  ::closedir(folder);
  return pads;
}

}  // namespace gamepad
