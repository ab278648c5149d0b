// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/PlayerName.h"

#include <QList>

namespace cup {
namespace {

// Control characters and the marks that turn the direction of text: they
// could make one name look like another or garble the standings.
bool Invisible(char32_t c) {
  const auto category = QChar::category(c);
  if (category == QChar::Other_Control || category == QChar::Other_Surrogate ||
      category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse)
    return true;
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
         c == 0xFEFF;
}

}  // namespace

PlayerName CheckPlayerName(const QString& typed) {
  PlayerName result;
  // Line breaks and tabs become spaces before anything else is judged.
  result.name = typed.normalized(QString::NormalizationForm_C).simplified();
  result.key = result.name.toCaseFolded();
  const auto codePoints = result.name.toUcs4();
  if (codePoints.isEmpty()) {
    result.problem = QStringLiteral("Please type a name.");
  } else if (codePoints.size() > kMaxNameLength) {
    result.problem = QStringLiteral("A name has at most %1 characters.").arg(kMaxNameLength);
  } else {
    for (const char32_t c : codePoints) {
      if (Invisible(c)) {
        result.problem = QStringLiteral("A name cannot hold control characters or invisible marks.");
        break;
      }
    }
  }
  return result;
}

QString NameLengthPattern() { return QStringLiteral("\\s*\\S(.{0,%1}\\S)?\\s*").arg(kMaxNameLength - 2); }

}  // namespace cup
