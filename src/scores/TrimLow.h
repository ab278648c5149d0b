// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <type_traits>

namespace scores {

// Removes blanks and control characters (codes 0 to 32) from both ends of
// a player's name: as text when it comes from the player, as UTF-8 bytes
// when it is read from a record, whose unused bytes are zeros. Bytes of
// multi-byte characters are all above 127, so both give the same name.
template <typename Text>
Text TrimLow(const Text& text) {
  const auto low = [&text](qsizetype i) {
    if constexpr (std::is_same_v<Text, QString>)
      return text[i].unicode() <= 32;
    else
      return static_cast<unsigned char>(text[i]) <= 32;
  };
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && low(first)) ++first;
  while (end > first && low(end - 1)) --end;
  return text.mid(first, end - first);
}

}  // namespace scores
