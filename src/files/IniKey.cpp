// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniKey.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

namespace files {
namespace {

// Turns any text into a key that fits on one INI line, and back. Encoding walks the name by code
// point and passes each one that could be misread through AppendEscaped, which writes every UTF-8
// byte as "%XX". Decoding rebuilds the bytes first and reads them as UTF-8 only at the end,
// because one character may span several escapes. For example, "=a " becomes "%3Da%20".
void AppendEscaped(QString& out, const QString& chars) {
  const QByteArray utf8 = chars.toUtf8();
  for (const char c : utf8) {
    out += QLatin1Char('%');
    // The cast keeps bytes from 0x80 up from turning negative, and the padding gives a tab "%09"
    // instead of "%9", since decoding needs exactly two digits.
    out += QString::number(static_cast<unsigned char>(c), 16).toUpper().rightJustified(2, QLatin1Char('0'));
  }
}

bool AlwaysEscaped(char32_t c) {
  return c == U'%' || c == U'=' || c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         c == 0xFEFF;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

QString EncodeIniKey(const QString& name) {
  // Work on whole code points so a character outside the basic plane is
  // escaped (or kept) as one.
  struct Point {
    qsizetype at, length;
    char32_t code;
  };
  QList<Point> points;
  for (qsizetype i = 0; i < name.size();) {
    const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
    points.append({i, pair ? 2 : 1, pair ? QChar::surrogateToUcs4(name[i], name[i + 1]) : name[i].unicode()});
    i += pair ? 2 : 1;
  }
  qsizetype first = 0;
  while (first < points.size() && QChar::isSpace(points[first].code)) ++first;
  // A name of blanks alone gives first == end == size, so every character counts as an edge blank
  // and is escaped.
  qsizetype end = points.size();
  while (end > first && QChar::isSpace(points[end - 1].code)) --end;

  QString out;
  out.reserve(name.size());
  for (qsizetype i = 0; i < points.size(); ++i) {
    const char32_t c = points[i].code;
    const QString ch = name.mid(points[i].at, points[i].length);
    const bool edgeBlank = i < first || i >= end;
    // Only the very first character matters: in " [x" the blank is escaped, so the line starts
    // with "%" and the bracket can stay.
    const bool leadingMarker = i == 0 && (c == U'[' || c == U';' || c == U'#');
    if (edgeBlank || leadingMarker || AlwaysEscaped(c))
      AppendEscaped(out, ch);
    else
      out += ch;
  }
  return out;
}

QString DecodeIniKey(const QString& key) {
  if (!key.contains(QLatin1Char('%'))) return key;
  const QByteArray in = key.toUtf8();
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    // The bounds test keeps a cut-off escape such as "%4" at the end of the key as plain text.
    const int hi = i + 2 < in.size() ? HexValue(in[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(in[i + 2]) : -1;
    if (in[i] == '%' && lo >= 0) {
      // For "%3D", hi is 3 and lo is 13, giving 61, the byte of "=".
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += in[i];
    }
  }
  // Keep a leading byte order mark: it was part of the name.
  QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decode(out);
}

}  // namespace files
