// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Form.h"

#include <QStringDecoder>

namespace cup {
namespace {

// Decodes form bodies in two separate steps: DecodeForm splits the raw bytes into fields and
// unescapes them, and StrictUtf8 turns bytes into text. Splitting comes before unescaping, so an
// escaped & or = stays part of its value. One broken escape makes the whole body fail.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<QByteArray> Unescape(QByteArrayView part) {
  QByteArray out;
  out.reserve(part.size());
  for (qsizetype i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside part: a%4 fails here, while %41 gives 4 * 16 + 1 = 65, the
      // letter A.
      if (i + 2 >= part.size()) return std::nullopt;
      const int high = HexValue(part[i + 1]), low = HexValue(part[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<QList<QPair<QByteArray, QByteArray>>> DecodeForm(const QByteArray& body) {
  QList<QPair<QByteArray, QByteArray>> fields;
  for (const QByteArray& field : body.split('&')) {
    if (field.isEmpty()) continue;
    const qsizetype equals = field.indexOf('=');
    // Cut at the first =, so a=b=c is a with b=c, and a field without one is a name with an empty
    // value.
    const auto name = Unescape(QByteArrayView(field).first(equals < 0 ? field.size() : equals));
    const auto value = Unescape(equals < 0 ? QByteArrayView() : QByteArrayView(field).sliced(equals + 1));
    if (!name || !value) return std::nullopt;
    fields.append({*name, *value});
  }
  return fields;
}

std::optional<QString> StrictUtf8(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end an error instead of a remainder kept for the
  // next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace cup
