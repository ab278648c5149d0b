// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/IniDocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace files {

// A failed write of the settings file; what() is "Unable to write to <path>".
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const QString& path);
};

// The settings file ("gravok.ini"): an INI text file in UTF-8, "[section]"
// lines each followed by the "key=value" lines of its section.
//
// Every call opens the file, reads or writes, and closes it; nothing is
// cached, so the main window and the dialogs, each with its own IniFile or
// GameState, always see each other's changes. An absent or unreadable file
// reads as empty (every key takes its default).
//
// Writes are atomic: the whole new text goes to a file beside the old one,
// which is then renamed over it, so the file on disk is either as before
// the call or as after it. A write that cannot be done throws IniWriteError
// and leaves the file as it was. A write that changes nothing does not touch
// the file. Lines other than the changed key (comments, blank lines, unknown
// keys and sections) are kept byte for byte. Key names go through
// EncodeIniKey (see IniKey.h), so any player name is a safe key.
class IniFile {
 public:
  explicit IniFile(QString path);
  const QString& Path() const { return path_; }

  // The file's contents now, for reading several keys in one opening.
  IniDocument Load() const;
  // Reads the file, applies change, and writes the result in one atomic step.
  void Update(const std::function<void(IniDocument&)>& change);

  int ReadInteger(const QString& section, const QString& key, int def) const;
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  std::optional<int> ReadOptionalInteger(const QString& section, const QString& key) const;
  QStringList ReadSectionKeys(const QString& section) const;

  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);  // "1" / "0"
  // A key equal to an existing one without regard to case takes that key's
  // place (keeping the spelling in the file); otherwise it is added at the
  // end of its section.
  void WriteKey(const QString& section, const QString& key, const QString& value = QString());
  void EraseSection(const QString& section);

 private:
  QString path_;
};

}  // namespace files
