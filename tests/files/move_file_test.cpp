// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/MoveFile.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using files::MoveResult;

// Compares the device numbers stat gives for the two paths. A path that cannot be examined gives
// false, just as two different file systems do, so a caller must know that both folders exist
// before it reads false as "different".
bool SameFileSystem(const QString& a, const QString& b) {
  struct stat sa, sb;
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// Hidden files are listed too, so a leftover temporary file with a dot name would show up. QDir
// sorts by name by default, which lets the tests compare against a list in fixed order.
QStringList Entries(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

class MoveFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
};

TEST_F(MoveFileTest, MovesWithinAFileSystem) {
  testfiles::WriteAll(dir.filePath("a"), "bytes");
  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("a"), dir.filePath("b")), MoveResult::Moved);
  EXPECT_EQ(testfiles::ReadAll(dir.filePath("b")), "bytes");
  // The exact list shows two things at once: "a" is gone and nothing besides "b" was left behind.
  EXPECT_EQ(Entries(dir.path()), QStringList{"b"});
}

TEST_F(MoveFileTest, NeverReplacesNorLosesAFile) {
  testfiles::WriteAll(dir.filePath("a"), "old");
  testfiles::WriteAll(dir.filePath("b"), "new");
  // The two files hold different bytes, so an overwrite or a swap would show in the reads below.
  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("a"), dir.filePath("b")), MoveResult::TargetExists);
  EXPECT_EQ(testfiles::ReadAll(dir.filePath("a")), "old");
  EXPECT_EQ(testfiles::ReadAll(dir.filePath("b")), "new");

  // A missing source and a missing target folder are told apart: the first gives NoSource, the
  // second Failed, and the source must survive the failure.
  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("none"), dir.filePath("c")), MoveResult::NoSource);
  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("a"), dir.filePath("no/folder/a")), MoveResult::Failed);
  EXPECT_EQ(testfiles::ReadAll(dir.filePath("a")), "old");
}

// The user's folders may lie on different file systems (a home folder on
// its own disk, a state folder on tmpfs): the file is copied whole, then the
// source removed; no temporary file remains on either side.
TEST_F(MoveFileTest, MovesAcrossFileSystems) {
  QTemporaryDir other(QStringLiteral("/dev/shm/gravok-move-XXXXXX"));
  // Validity is checked first, as a folder that was not made has no device to compare. On a single
  // file system the move would not have to copy, and the test would prove nothing.
  if (!other.isValid() || SameFileSystem(dir.path(), other.path()))
    GTEST_SKIP() << "no second file system at /dev/shm";
  QByteArray big(200000, '\0');
  // The cast keeps the low eight bits, so i = 37 gives 259 and is stored as 3. As 7 is odd, each
  // run of 256 bytes holds every byte value once, zero included.
  for (int i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  testfiles::WriteAll(dir.filePath("a"), big);
  testfiles::WriteAll(dir.filePath("kept"), "mine");
  testfiles::WriteAll(other.filePath("kept"), "theirs");

  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("a"), other.filePath("a")), MoveResult::Moved);
  EXPECT_EQ(testfiles::ReadAll(other.filePath("a")), big);
  EXPECT_EQ(files::MoveFileNoReplace(dir.filePath("kept"), other.filePath("kept")), MoveResult::TargetExists);
  EXPECT_EQ(testfiles::ReadAll(other.filePath("kept")), "theirs");
  // The moved "a" has left this side, while the refused "kept" is still here; the other side holds
  // its own "kept" and the new "a".
  EXPECT_EQ(Entries(dir.path()), QStringList{"kept"});
  EXPECT_EQ(Entries(other.path()), (QStringList{"a", "kept"}));
}

}  // namespace
