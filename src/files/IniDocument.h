// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace files {

// The text of a settings file held line by line, so that a change touches
// only its own line and every other byte (comments, blank lines, unknown
// keys, odd encodings, CR-LF line ends) is written back as it was read.
//
// Sections and keys match without regard to case. Lines before the first
// section belong to no section and are never found. A section may appear
// more than once; lookups go through its occurrences in file order. Keys
// are stored through EncodeIniKey and reported decoded.
class IniDocument {
 public:
  IniDocument() = default;
  static IniDocument Parse(const QByteArray& text);
  QByteArray Serialize() const;

  // The trimmed value of the first matching key, or nothing when the
  // section or key is absent.
  std::optional<QString> Value(const QString& section, const QString& key) const;
  // Decimal integers with an optional sign and blanks around; anything else
  // (or a number outside the 32-bit range) reads as the default.
  int ReadInteger(const QString& section, const QString& key, int def) const;
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  std::optional<int> ReadOptionalInteger(const QString& section, const QString& key) const;
  // Decoded key names of the section in file order (empty keys skipped).
  QStringList SectionKeys(const QString& section) const;

  // Sets the value of an existing key in place (its spelling and position
  // stay), or adds the key after the last key of the section, or adds the
  // section at the end. The value must be a single line: control characters
  // in it are written as blanks. Does nothing for an empty key.
  void SetValue(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);
  // Removes every occurrence of the section with all its lines.
  void EraseSection(const QString& section);

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    QByteArray raw;  // without the '\n'; a CR before it stays here
    Kind kind = Kind::Other;
    QString name;   // section name, or decoded key name
    QString value;  // trimmed value of a key
  };

  static Line Classify(const QByteArray& raw, bool first);
  std::optional<std::size_t> FindKey(const QString& section, const QString& key) const;
  QByteArray NewLineRaw(const QString& text) const;

  std::vector<Line> lines_;
  bool endsWithNewline_ = false;
  bool crlf_ = false;  // new lines follow the file's line ends
};

}  // namespace files
