// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cup {

// A display name as a player typed it, made fit to show and compare:
// Unicode NFC, runs of white space made one space, trimmed. The key is what
// "the same name" means for the cup (NameKey).
struct PlayerName {
  QString name;     // what the cup shows
  QString key;      // unique among the players
  QString problem;  // empty when the name is usable, else why not (for the player)
};

inline constexpr int kMaxNameLength = 32;  // characters (code points)

// Refuses a name without a visible character, one too long, one that
// holds control characters, format characters (the marks that turn the
// direction of text, zero-width spaces, soft hyphens, tags) or other
// invisible ones, and one that mixes alphabets that look alike (a Cyrillic
// letter among Latin ones). Joiners are taken between two visible
// characters, where emoji and some scripts need them.
PlayerName CheckPlayerName(const QString& typed);

// Two names look alike when their keys are equal: the key is the name's
// skeleton in Unicode's sense (its confusable characters mapped to one of
// each kind, "А" of Cyrillic to "A", "1" and "I" to "l", "m" to "rn"),
// taken after compatibility forms are decomposed ("ﬁ" to "fi"), case is
// folded and invisible characters are dropped.
QString NameKey(const QString& name);

// Names how keys are made, the rules and the Unicode data: stored keys
// made another way are made again.
QString NameKeyVersion();

// The join form's pattern, by which the browser counts a name's length as
// CheckPlayerName does: code points (a browser's pattern reads them so),
// white space before and after left out. White space inside counts as
// typed, so the form is at most stricter than the server where a name
// holds runs of it. The field's maxlength counts UTF-16 units instead, two
// for some code points: it must be twice kMaxNameLength.
QString NameLengthPattern();

}  // namespace cup
