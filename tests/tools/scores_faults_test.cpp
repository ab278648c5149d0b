// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// gravok-scores as a process, with faults of the system below it: reads
// that fail part-way, and what reaches the disk when. The faults come from
// a preload library (tests/support/fault_shim.cpp).
#include "scores/FinishedGame.h"
#include "scores/ScoreFile.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using testfiles::ReadAll;

class ScoresToolFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A copy of its own, so that the failure log it writes (beside the
    // program or in the user's folders) lands in this test's folder.
    QDir(dir.path()).mkpath("bin");
    ASSERT_TRUE(QFile::copy(GRAVOK_SCORES_EXE, exe));
    env.insert("HOME", dir.path());
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
      env.insert(var, dir.filePath(QString(var).toLower()));
    env.insert("LD_PRELOAD", GRAVOK_FAULT_SHIM);
    env.insert("ASAN_OPTIONS", "verify_asan_link_order=0");  // the shim is preloaded before ASan's runtime
  }

  struct Run {
    int status;
    QString err;
  };
  Run Tool(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(exe, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
  }

  QString FailureLog() const {
    QDirIterator it(dir.path(), {"errors.log"}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? QString::fromUtf8(ReadAll(it.next())) : QString();
  }

  QTemporaryDir dir;
  QString exe = dir.filePath("bin/gravok-scores");
  QString path = dir.filePath("score.dat");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
};

// A failing USB stick or network share: reads of score.dat stop with EIO
// after 50 kB of 124 kB. Adding must not save the first 800 records as the
// whole table.
TEST_F(ScoresToolFaults, AReadFaultLeavesTheFileAsItWasAndIsReported) {
  scores::ScoreLists lists;
  const QDateTime when(QDate(2024, 5, 17), QTime(20, 15, 30));
  for (int i = 0; i < 2000; ++i)
    lists[static_cast<std::size_t>(i % 4)]
        << scores::BuildScoreRecord(
               {.GameType = i % 4, .Score = i + 1, .Info = "Size=Standard, Speed=Fast", .Name = "Ann"}, when)
               .Bytes();
  ASSERT_EQ(scores::SaveToFile(path, lists), scores::SaveStatus::Saved);
  const QByteArray before = ReadAll(path);
  ASSERT_GT(before.size(), 100000);

  env.insert("GRAVOK_SHIM_FILE", "score.dat");
  env.insert("GRAVOK_SHIM_EIO_AFTER", "50000");
  const Run add = Tool({"add", path, "0", "10", "training", "Bob"});
  EXPECT_EQ(add.status, 1);
  EXPECT_TRUE(add.err.contains("Cannot save file!")) << add.err.toStdString();
  EXPECT_TRUE(add.err.contains("cannot read " + path)) << add.err.toStdString();
  EXPECT_TRUE(ReadAll(path) == before);
  EXPECT_TRUE(FailureLog().contains("\tscores::LoadFromFile\tcannot read " + path + ": Input/output error"))
      << FailureLog().toStdString();

  // Listing says the table is incomplete instead of passing it off as whole.
  const Run list = Tool({"list", path});
  EXPECT_EQ(list.status, 1);
  EXPECT_TRUE(list.err.contains("cannot read " + path)) << list.err.toStdString();
}

// The new name must be on the disk before the save counts as done.
TEST_F(ScoresToolFaults, TheFolderIsSyncedAfterTheRename) {
  const QString log = dir.filePath("calls.log");
  env.insert("GRAVOK_SHIM_LOG", log);
  // The first save links the new file in, the second renames it over the first.
  for (const char* score : {"10", "20"}) {
    QFile::remove(log);
    ASSERT_EQ(Tool({"add", path, "0", score, "training", "Ann"}).status, 0);
    const QStringList calls = QString::fromUtf8(ReadAll(log)).split('\n', Qt::SkipEmptyParts);
    const qsizetype named = calls.lastIndexOf("name " + path);
    ASSERT_GE(named, 0) << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.mid(named).contains("fsync folder " + dir.path())) << calls.join('\n').toStdString();
  }
}

// A crash between writing the new table and renaming it leaves a full copy
// of it beside the old file, which stays whole.
TEST_F(ScoresToolFaults, ACopyLeftByACrashedSaveIsClearedOnceItIsAMinuteOld) {
  ASSERT_EQ(Tool({"add", path, "0", "10", "training", "Ann"}).status, 0);
  const QByteArray before = ReadAll(path);
  env.insert("GRAVOK_SHIM_DIE_AT_RENAME", "1");
  Tool({"add", path, "0", "20", "training", "Bob"});
  env.remove("GRAVOK_SHIM_DIE_AT_RENAME");
  EXPECT_TRUE(ReadAll(path) == before);
  const QStringList left = QDir(dir.path()).entryList({"score.dat.??????"}, QDir::Files);
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  // One random name in 32 has its six letters in one case, which is taken
  // for a player's own copy and kept: the copy is given a name of the usual
  // kind, so that the test does not fail that often.
  const QString copy = dir.filePath("score.dat.CrAsHd");
  ASSERT_TRUE(QFile::rename(dir.filePath(left[0]), copy));

  // Younger than a minute, it may be another writer's yet.
  ASSERT_EQ(Tool({"add", path, "0", "30", "training", "Cleo"}).status, 0);
  EXPECT_TRUE(QFileInfo::exists(copy));
  QFile aged(copy);
  ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
  aged.setFileTime(QDateTime::currentDateTime().addSecs(-61), QFileDevice::FileModificationTime);
  aged.close();
  ASSERT_EQ(Tool({"add", path, "0", "40", "training", "Dan"}).status, 0);
  EXPECT_FALSE(QFileInfo::exists(copy));
  scores::ScoreLists saved;
  scores::LoadFromFile(path, saved);
  EXPECT_EQ(saved[0].size(), 3);
}

// Two shell loops adding at once, as a player's script beside the game.
TEST_F(ScoresToolFaults, TwoProcessesAddingAtOnceLoseNoRecord) {
  constexpr int kAdds = 30;
  const QString loop =
      QStringLiteral(
          "i=0; while [ $i -lt %1 ]; do i=$((i+1)); n=0;"
          "  until \"$0\" add \"$1\" \"$2\" $i training w$2; do"  // busy for a second: try again
          "    n=$((n+1)); [ $n -lt 20 ] || exit 3; done; done")
          .arg(kAdds);
  QProcess writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w].setProcessEnvironment(env);
    writers[w].start("/bin/sh", {"-c", loop, exe, path, QString::number(w)});
  }
  for (QProcess& w : writers) {
    ASSERT_TRUE(w.waitForFinished(300000));
    EXPECT_EQ(w.exitCode(), 0) << w.readAllStandardError().toStdString();
  }
  scores::ScoreLists saved;
  scores::LoadFromFile(path, saved);
  EXPECT_EQ(saved[0].size(), kAdds);
  EXPECT_EQ(saved[1].size(), kAdds);
}

}  // namespace
