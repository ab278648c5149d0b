// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cup {

// A display name as a player typed it, made fit to show and compare:
// Unicode NFC, runs of white space made one space, trimmed. The key is what
// "the same name" means for the cup: the name with its case folded.
struct PlayerName {
  QString name;     // what the cup shows
  QString key;      // unique among the players
  QString problem;  // empty when the name is usable, else why not (for the player)
};

inline constexpr int kMaxNameLength = 32;  // characters (code points)

PlayerName CheckPlayerName(const QString& typed);

// The join form's pattern, by which the browser counts a name's length as
// CheckPlayerName does: code points (a browser's pattern reads them so),
// white space before and after left out. White space inside counts as
// typed, so the form is at most stricter than the server where a name
// holds runs of it. The field's maxlength counts UTF-16 units instead, two
// for some code points: it must be twice kMaxNameLength.
QString NameLengthPattern();

}  // namespace cup
