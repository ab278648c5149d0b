// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniFile.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using files::IniFile;
using files::IniWriteError;
using testfiles::ReadAll;
using testfiles::WriteAll;

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  // Must be declared before path, whose initializer uses it. Each test gets a fresh folder, and
  // the ini file does not exist until something writes it.
  QTemporaryDir dir;
  QString path = dir.filePath("gravok.ini");
};

TEST_F(IniFileTest, MissingFileReadsDefaultsAndErasingCreatesNothing) {
  IniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("Common", "GameType", 4), 4);
  EXPECT_TRUE(ini.ReadSectionKeys("Names").isEmpty());
  ini.EraseSection("Names");
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, NothingIsCachedBetweenCalls) {
  // Two objects on one path: whatever one learns from the other has to come through the file.
  IniFile reader(path), writer(path);
  writer.WriteInteger("Common", "GameType", 2);
  EXPECT_EQ(reader.ReadInteger("Common", "GameType", 0), 2);
  WriteAll(path, "[Common]\nGameType=3\n");  // changed behind its back
  EXPECT_EQ(reader.ReadInteger("Common", "GameType", 0), 3);
  // The writer last wrote GameType=2 itself. That the 3 survives shows it reads the file again
  // before changing it; a remembered copy would put the 2 back.
  writer.WriteBool("Common", "SoundOn", false);
  EXPECT_EQ(ReadAll(path), QByteArray("[Common]\nGameType=3\nSoundOn=0\n"));
}

TEST_F(IniFileTest, NamesRoundTripThroughTheFile) {
  IniFile ini(path);
  ini.WriteKey("Names", "a=b");
  ini.WriteKey("Names", "[StartUp]");
  ini.WriteKey("Names", " Zoë ");
  ini.WriteKey("Names", "A=B");  // the same name in other case keeps its place
  // "A=B" adds no fourth entry and does not change the spelling of the first.
  EXPECT_EQ(ini.ReadSectionKeys("Names"), (QStringList{"a=b", "[StartUp]", " Zoë "}));
  // The key that looks like a header must not have opened a section.
  EXPECT_TRUE(ini.ReadSectionKeys("StartUp").isEmpty());
}

TEST_F(IniFileTest, WriteIntoAFolderThatCannotHoldFilesFails) {
  const QString bad = testfiles::UnwritablePath(dir, "gravok.ini");
  IniFile ini(bad);
  try {
    ini.WriteInteger("Common", "GameType", 1);
    // Without this the test would pass if nothing were thrown, as the check on the message sits in
    // the handler.
    FAIL() << "no error";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + bad);
  }
  // The error can also be caught as a std::runtime_error, without naming its own type.
  EXPECT_THROW(ini.WriteKey("Names", "x"), std::runtime_error);
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFileWhole) {
  const QByteArray before = "[Common]\nGameType=1\n; keep me\n";
  WriteAll(path, before);
  IniFile ini(path);
  {
    // Room for the old text but not for the new one: the write fails like
    // on a full disk.
    testfiles::FileSizeLimit limit(static_cast<rlim_t>(before.size() + 4));
    // The old text has 30 bytes and the limit is 34, while the name alone needs 200.
    EXPECT_THROW(ini.WriteKey("Names", QString(200, QChar('n'))), IniWriteError);
  }
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"gravok.ini"});  // no leftovers
}

TEST_F(IniFileTest, ReadOnlyFileIsNotReplaced) {
  WriteAll(path, "[Common]\nGameType=1\n");
  // Only the file loses its write permission, not the folder. Putting a new file in its place
  // could therefore still succeed, so the refusal has to come from the file's own permission.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  if (QFileInfo(path).isWritable()) GTEST_SKIP() << "running as root: file permissions do not stop writes";
  EXPECT_THROW(IniFile(path).WriteInteger("Common", "GameType", 2), IniWriteError);
  EXPECT_EQ(IniFile(path).ReadInteger("Common", "GameType", 0), 1);
}

TEST_F(IniFileTest, UpdateWritesSeveralKeysAtOnce) {
  WriteAll(path, "[Common]\nGameType=1\n");
  // Both edits are made on the one document passed in. The first replaces a line in place, the
  // second adds a section that was not there, after a blank line.
  IniFile(path).Update([](files::IniDocument& doc) {
    doc.WriteInteger("Common", "GameType", 3);
    doc.WriteBool("GameType3", "ShowNext", true);
  });
  EXPECT_EQ(ReadAll(path), QByteArray("[Common]\nGameType=3\n\n[GameType3]\nShowNext=1\n"));
}

}  // namespace
