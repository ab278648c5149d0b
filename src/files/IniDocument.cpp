// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniDocument.h"

#include "files/IniKey.h"

#include <limits>

namespace files {
namespace {

bool SameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

std::optional<int> ParseDecimal(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  // Blank text or a sign alone holds no number. Just one sign is skipped, so "+-5" fails on the
  // digit check below.
  if (i == t.size()) return std::nullopt;
  for (qsizetype j = i; j < t.size(); ++j)
    if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9')) return std::nullopt;
  bool ok = false;
  // Parsed in 64 bits so that a value just past int, such as 2147483648, is seen and refused
  // rather than wrapped; ok turns false for numbers too long even for that.
  const qlonglong v = t.toLongLong(&ok, 10);
  if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

// Swaps characters one for one. A line break left in a value would be read back as the start of
// another line.
QString SingleLine(const QString& value) {
  QString out = value;
  for (QChar& c : out)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029)
      c = QLatin1Char(' ');
  return out;
}

}  // namespace

// Parses a decoded copy and keeps raw untouched, because Serialize writes raw: a byte order mark,
// a CR or bytes that are not valid UTF-8 survive a load and save.
IniDocument::Line IniDocument::Classify(const QByteArray& raw, bool first) {
  Line line;
  line.raw = raw;
  QByteArray text = raw;
  if (text.endsWith('\r')) text.chop(1);
  if (first && text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  const QString t = QString::fromUtf8(text).trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) {
    line.kind = Kind::Other;
  } else if (t.startsWith(QLatin1Char('['))) {
    line.kind = Kind::Section;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    // For "[ab] x" close is 3, so two characters are taken and the text after the bracket is
    // ignored. Without a closing bracket the rest of the line is the name.
    line.name = t.mid(1, close < 0 ? -1 : close - 1).trimmed();
  } else {
    line.kind = Kind::Key;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // With no "=" eq is -1, for which left() returns the whole text: the line becomes a key with
    // an empty value.
    line.name = DecodeIniKey(t.left(eq).trimmed());
    if (eq >= 0) line.value = t.mid(eq + 1).trimmed();
  }
  return line;
}

IniDocument IniDocument::Parse(const QByteArray& text) {
  IniDocument doc;
  if (text.isEmpty()) return doc;
  QList<QByteArray> parts = text.split('\n');
  doc.endsWithNewline_ = text.endsWith('\n');
  // Splitting "a\nb\n" gives "a", "b" and an empty part that is no line of the file; the flag
  // remembers the newline instead.
  if (doc.endsWithNewline_) parts.removeLast();
  doc.lines_.reserve(static_cast<std::size_t>(parts.size()));
  for (qsizetype i = 0; i < parts.size(); ++i) doc.lines_.push_back(Classify(parts[i], i == 0));
  // The first line alone decides the style of added lines; existing lines keep their own ends.
  doc.crlf_ = !doc.lines_.empty() && doc.lines_.front().raw.endsWith('\r');
  return doc;
}

QByteArray IniDocument::Serialize() const {
  QByteArray out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines_[i].raw;
  }
  // A document with no lines left, as after EraseSection, is written as no bytes at all.
  if (endsWithNewline_ && !lines_.empty()) out += '\n';
  return out;
}

QByteArray IniDocument::NewLineRaw(const QString& text) const {
  QByteArray raw = text.toUtf8();
  if (crlf_) raw += '\r';
  return raw;
}

// The first match in file order wins, even in a later occurrence of the section. Each header
// switches inside on or off anew.
std::optional<std::size_t> IniDocument::FindKey(const QString& section, const QString& key) const {
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.kind == Kind::Section)
      inside = SameName(l.name, section);
    else if (inside && l.kind == Kind::Key && SameName(l.name, key))
      return i;
  }
  return std::nullopt;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
  if (const auto i = FindKey(section, key)) return lines_[*i].value;
  return std::nullopt;
}

std::optional<int> IniDocument::ReadOptionalInteger(const QString& section, const QString& key) const {
  // A value that is present but not a number gives nothing, just like a missing key, so
  // ReadInteger falls back to its default for both.
  if (const auto v = Value(section, key)) return ParseDecimal(*v);
  return std::nullopt;
}

int IniDocument::ReadInteger(const QString& section, const QString& key, int def) const {
  return ReadOptionalInteger(section, key).value_or(def);
}

bool IniDocument::ReadBool(const QString& section, const QString& key, bool def) const {
  // Any number but 0 counts as true; a word such as "yes" is no number and yields the default.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

QStringList IniDocument::SectionKeys(const QString& section) const {
  QStringList keys;
  bool inside = false;
  for (const Line& l : lines_) {
    if (l.kind == Kind::Section)
      inside = SameName(l.name, section);
    else if (inside && l.kind == Kind::Key && !l.name.isEmpty())
      keys.append(l.name);
  }
  return keys;
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
  if (key.isEmpty()) return;
  const QString clean = SingleLine(value).trimmed();

  if (const auto found = FindKey(section, key)) {
    Line& l = lines_[*found];
    // An unchanged value leaves the line's bytes alone. The test for "=" matters for an empty
    // value: a bare key already reads as empty, yet still has to gain its "=".
    if (l.value == clean && l.raw.contains('=')) return;
    // Keep the key as spelled in the file and the blanks around "=".
    const bool cr = l.raw.endsWith('\r');
    // The CR is taken off first, or the new value would land behind it. The edit works on bytes,
    // so the key's own encoding is kept.
    QByteArray head = cr ? l.raw.left(l.raw.size() - 1) : l.raw;
    const qsizetype eq = head.indexOf('=');
    if (eq < 0) {
      head += '=';
    } else {
      qsizetype valueStart = eq + 1;
      while (valueStart < head.size() && (head[valueStart] == ' ' || head[valueStart] == '\t')) ++valueStart;
      // For "Speed = 5" the "=" is at 6 and the value starts at 8, so "Speed = " stays and the new
      // value is appended.
      head.truncate(valueStart);
    }
    head += clean.toUtf8();
    if (cr) head += '\r';
    l.raw = head;
    // Lookups read value while Serialize reads raw, so both must change together.
    l.value = clean;
    return;
  }

  const QString keyLine = EncodeIniKey(key) + QLatin1Char('=') + clean;
  // After the last key of the first occurrence of the section, or right
  // after its header.
  std::optional<std::size_t> insertAfter;
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    if (l.kind == Kind::Section) {
      if (insertAfter) break;
      inside = SameName(l.name, section);
      if (inside) insertAfter = i;
    } else if (inside && l.kind == Kind::Key) {
      // Only keys move the insertion point, so blank lines and comments that close the section
      // stay below the new key.
      insertAfter = i;
    }
  }
  if (insertAfter) {
    const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(*insertAfter + 1);
    // A key added as the last line gives the file a final newline even if it had none.
    if (at == lines_.end()) endsWithNewline_ = true;
    lines_.insert(at, Classify(NewLineRaw(keyLine), false));
    return;
  }

  // One blank line sets the new section apart, unless the file already ends in one or has no
  // lines.
  if (!lines_.empty() && !QString::fromUtf8(lines_.back().raw).trimmed().isEmpty())
    lines_.push_back(Classify(NewLineRaw(QString()), false));
  lines_.push_back(Classify(NewLineRaw(QLatin1Char('[') + section + QLatin1Char(']')), false));
  lines_.push_back(Classify(NewLineRaw(keyLine), false));
  endsWithNewline_ = true;
}

void IniDocument::WriteInteger(const QString& section, const QString& key, int value) {
  SetValue(section, key, QString::number(value));
}

void IniDocument::WriteBool(const QString& section, const QString& key, bool value) {
  SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniDocument::EraseSection(const QString& section) {
  std::vector<Line> kept;
  kept.reserve(lines_.size());
  bool inside = false;
  for (Line& l : lines_) {
    // Updated before the test below, so that a matching header is dropped with its lines and the
    // next section's header is kept. Comments between the two go as well.
    if (l.kind == Kind::Section) inside = SameName(l.name, section);
    if (!inside) kept.push_back(std::move(l));
  }
  lines_ = std::move(kept);
}

}  // namespace files
