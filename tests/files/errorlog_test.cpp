// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ErrorLog.h"
#include "files/Paths.h"
#include "platform/Seams.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QTemporaryDir>

namespace {

TEST(ErrorLog, AppendsOneLinePerErrorWithTimeLocationAndMessage) {
  QTemporaryDir dir;
  const QString log = dir.filePath("errors.log");
  const QTime t(13, 5, 9);
  files::AppendErrorLine(log, t, "scores::LoadFromFile", "out of memory");
  // The newline inside the message comes out as a space, so the error still takes up one line of
  // the log.
  files::AppendErrorLine(log, t, "scores::SaveToFile 2:7", "two\nlines");
  // The expected time is built with the system locale, as the log's is, so the test holds whatever
  // time format the machine uses.
  const QString time = QLocale::system().toString(t, QLocale::LongFormat);
  EXPECT_EQ(QString::fromUtf8(testfiles::ReadAll(log)), time + "\tscores::LoadFromFile\tout of memory\n" +
                                                            time + "\tscores::SaveToFile 2:7\ttwo lines\n");
}

TEST(ErrorLog, LogErrorWritesBesideTheOtherFilesAndAnUnwritableLogIsSilent) {
  QTemporaryDir dir;
  {
    const platform::ScopedSeams seams({.Folders = platform::GameFolders{dir.path(), dir.filePath("user")}});
    files::LogError("here", "what");
  }
  const QStringList fields = QString::fromUtf8(testfiles::ReadAll(dir.filePath("errors.log"))).split('\t');
  // Stops here on a wrong count, because the indexing below would run past the list.
  ASSERT_EQ(fields.size(), 3);
  EXPECT_EQ(fields[1], "here");
  EXPECT_EQ(fields[2], "what\n");

  // No expectation follows: the call passes by returning without an exception or a crash.
  files::AppendErrorLine(testfiles::UnwritablePath(dir, "errors.log"), QTime(1, 2, 3), "a", "b");
}

}  // namespace
