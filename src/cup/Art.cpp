// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Art.h"

#include <QFile>

namespace cup {

// Hands out the bytes of a built-in Qt resource only when the name matches a fixed list exactly,
// so a requested name such as ../x never reaches the path.
std::optional<QByteArray> ArtFile(const QByteArray& name) {
  static const char* const kServed[] = {"TitleBee.svg", "icon.svg", "honeycomb.svg"};
  for (const char* served : kServed) {
    if (name != served) continue;
    QFile file(QStringLiteral(":/cup/art/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }
  return std::nullopt;
}

}  // namespace cup
