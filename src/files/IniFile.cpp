// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniFile.h"

#include "files/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>

namespace files {

// Reads and edits an INI file through short-lived IniDocument objects. Each Read function parses
// the whole file again through Load and queries the result. Each Write function and EraseSection
// hands a small edit to Update, which parses the file, runs the edit on the document and replaces
// the file. The path is the only state kept between calls, so two reads in a row may see different
// contents.
IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()) {}

IniFile::IniFile(QString path) : path_(std::move(path)) {}

IniDocument IniFile::Load() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return IniDocument();
  return IniDocument::Parse(file.readAll());
}

void IniFile::Update(const std::function<void(IniDocument&)>& change) {
  QByteArray before;
  const QFileInfo info(path_);
  // A missing file is no error: before stays empty, and the change starts from an empty document.
  if (info.exists()) {
    // Never rewrite a file we could not read: that would lose its contents.
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) throw IniWriteError(path_);
    before = file.readAll();
    // readAll returns the bytes it got even when reading fails midway, so only error() tells a
    // partial text from a whole one.
    if (file.error() != QFileDevice::NoError) throw IniWriteError(path_);
  }
  IniDocument doc = IniDocument::Parse(before);
  // An exception from change leaves here with nothing written.
  change(doc);
  const QByteArray after = doc.Serialize();
  // For a missing file, a result that is empty too ends here, so no empty file is created.
  if (after == before) return;

  if (WriteFileAtomically(path_, after) != WriteResult::Written) throw IniWriteError(path_);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
  return Load().ReadInteger(section, key, def);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
  return Load().ReadBool(section, key, def);
}

std::optional<int> IniFile::ReadOptionalInteger(const QString& section, const QString& key) const {
  return Load().ReadOptionalInteger(section, key);
}

QStringList IniFile::ReadSectionKeys(const QString& section) const { return Load().SectionKeys(section); }

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
  // Capturing by reference is enough, since Update runs the edit before it returns.
  Update([&](IniDocument& doc) { doc.WriteInteger(section, key, value); });
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
  Update([&](IniDocument& doc) { doc.WriteBool(section, key, value); });
}

void IniFile::WriteKey(const QString& section, const QString& key, const QString& value) {
  Update([&](IniDocument& doc) { doc.SetValue(section, key, value); });
}

void IniFile::EraseSection(const QString& section) {
  Update([&](IniDocument& doc) { doc.EraseSection(section); });
}

}  // namespace files
