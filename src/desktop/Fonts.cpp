// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QStringList>

namespace desktop {

void InstallFontSubstitutions() {
  // Liberation Sans is metric-compatible with Arial; for the small dialog
  // face it is also the closest in width of the fonts every machine has.
  static const char* const kSans[] = {"Liberation Sans", "Arimo", "DejaVu Sans"};
  QStringList sans;
  for (const char* face : kSans) sans << QString::fromLatin1(face);
  QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
}

// Fontconfig loads its configuration once per process, safely from any
// thread; Qt's font database finds it loaded.
std::jthread ReadFontConfiguration() {
  return std::jthread([] { FcInit(); });
}

}  // namespace desktop
