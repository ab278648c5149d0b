// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <vector>

#include "gamepad/PadPresence.h"

// Key codes of linux/input-event-codes.h the tests describe devices with.
namespace code {
inline constexpr int KeyEsc = 1, KeyA = 30, BtnLeft = 0x110, BtnRight = 0x111, BtnTrigger = 0x120,
                     BtnSouth = 0x130, BtnEast = 0x131, BtnStart = 0x13b, BtnThumbR = 0x13e,
                     BtnToolPen = 0x140, BtnToolFinger = 0x145, BtnTouch = 0x14a, BtnStylus = 0x14b,
                     BtnTriggerHappy1 = 0x2c0;
}  // namespace code

// The key capabilities of a device with these keys, as sysfs prints them:
// 64-bit words in hexadecimal, most significant first.
inline QString KeyCapabilities(std::initializer_list<int> keys) {
  std::vector<quint64> words(1);
  for (const int key : keys) {
    const auto word = static_cast<std::size_t>(key / 64);
    if (word >= words.size()) words.resize(word + 1);
    words[word] |= quint64{1} << (key % 64);
  }
  QStringList text;
  for (auto it = words.rbegin(); it != words.rend(); ++it) text << QString::number(*it, 16);
  return text.join(u' ');
}

// Folders of input devices of the tests' own making: each device is a FIFO
// in Devices (which a test writes to as a pad's input) and its description
// in Classes.
class PadFolders {
 public:
  PadFolders() {
    QDir(root_.path()).mkpath(QStringLiteral("dev/input"));
    QDir(root_.path()).mkpath(QStringLiteral("sys/class/input"));
  }
  gamepad::InputFolders Folders() const {
    return {root_.filePath(QStringLiteral("dev/input")), root_.filePath(QStringLiteral("sys/class/input"))};
  }
  QString Node(const QString& name) const { return Folders().Devices + u'/' + name; }

  // The description first, then the node, as the kernel makes them.
  void Add(const QString& name, const QString& keyCapabilities) {
    const QString description = Folders().Classes + u'/' + name + QStringLiteral("/device/capabilities");
    QDir().mkpath(description);
    QFile keys(description + QStringLiteral("/key"));
    if (keys.open(QIODevice::WriteOnly)) keys.write(keyCapabilities.toLatin1() + '\n');
    ::mkfifo(QFile::encodeName(Node(name)).constData(), 0600);
  }
  void Remove(const QString& name) {
    QFile::remove(Node(name));
    QDir(Folders().Classes + u'/' + name).removeRecursively();
  }

 private:
  QTemporaryDir root_;
};
