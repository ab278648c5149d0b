// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace files {

// Key names in the settings file may come from a player (the remembered
// player names are keys), so any text must survive as a key without being
// able to open a section, end the line, hide behind a comment marker or
// split at an equals sign.
//
// The escape is percent-encoding of the character's UTF-8 bytes ("%3D" for
// "="), applied to:
//   - "%" itself, "=" and every control character (line breaks included),
//     the line and paragraph separators and the byte order mark, anywhere;
//   - a leading "[", ";" or "#";
//   - leading and trailing white space.
// Everything else, including any other non-ASCII letter, is written as it is,
// so ordinary names ("Alice", "Jörg", "GameType") read plainly in the file.
// DecodeIniKey reverses it; a "%" that is not followed by two hexadecimal
// digits (a hand-edited key) stays as it is.
QString EncodeIniKey(const QString& name);
QString DecodeIniKey(const QString& key);

}  // namespace files
