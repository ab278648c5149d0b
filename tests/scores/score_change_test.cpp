// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/FinishedGame.h"
#include "scores/ScoreChange.h"

#include "files/ErrorLog.h"
#include "files/FileLock.h"
#include "files/Paths.h"
#include "platform/Seams.h"

#include "FailingDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

using scores::SaveStatus;
using scores::ScoreLists;
using testfiles::FailingDevice;
using testfiles::ReadAll;
using testfiles::WriteAll;

namespace {

const QDateTime kWhen(QDate(2024, 5, 17), QTime(20, 15, 30));

QByteArray Rec(int game, int score, const QString& name = "Ann") {
  return scores::BuildScoreRecord(
             {.GameType = game, .Score = score, .Info = "Size=Standard, Speed=Fast", .Name = name}, kWhen)
      .Bytes();
}

class ScoreChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { seams->Folders = platform::GameFolders{dir.path(), dir.filePath("user")}; }

  QString FailureLog() const { return QString::fromUtf8(ReadAll(files::ErrorLogPath())); }
  ScoreLists Load() const {
    ScoreLists lists;
    scores::LoadFromFile(path, lists);
    return lists;
  }
  ScoreLists Saved(int records) {
    ScoreLists lists;
    for (int i = 0; i < records; ++i)
      lists[static_cast<std::size_t>(i % 4)] << Rec(i % 4, i + 1, QString::number(i));
    EXPECT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
    return lists;
  }
  // A finished game added to the file as the game adds it.
  SaveStatus Add(ScoreLists& lists, int game, int score, const QString& name) {
    return scores::ChangeScoreFile(path, lists, scores::AppendRecord(game, Rec(game, score, name)), access);
  }

  QTemporaryDir dir;
  QString path = dir.filePath("score.dat");
  QStringList messages;  // what the player is told
  scores::ScoreFileAccess access{.Tell = [this](const QString& m) { messages << m; }};
  platform::ScopedSeams seams;
};

TEST_F(ScoreChangeTest, AReadErrorIsNotTheEndOfTheTable) {
  const ScoreLists table = Saved(40);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(scores::WriteScores(out, table));
  // Fails at the first byte, half-way and just before the last byte. In the last case nearly the
  // whole table has been read, and the result must still be false.
  for (const qint64 good : {qint64(0), bytes.size() / 2, bytes.size() - 1}) {
    FailingDevice in(bytes, good);
    in.open(QIODevice::ReadOnly);
    ScoreLists read;
    EXPECT_FALSE(scores::ReadScores(in, read)) << good;
  }
  // With `good` equal to the size, the device reports a plain end instead of an error, so the same
  // bytes must now load in full.
  FailingDevice whole(bytes, bytes.size());
  whole.open(QIODevice::ReadOnly);
  ScoreLists read;
  EXPECT_TRUE(scores::ReadScores(whole, read));
  EXPECT_EQ(read, table);
}

// A file that is there but cannot be read holds records: the change is not
// saved over it, the player is told and the failure log says why.
TEST_F(ScoreChangeTest, AFileThatCannotBeReadIsNotReplaced) {
  struct Case {
    const char* what;
    const char* logged;
    std::function<bool()> makeUnreadable;  // false when this machine cannot
  };
  const std::vector<Case> cases = {
      {"a read error half-way", "cannot read ",
       [this] {
         access.Open = [](const QString& p) {
           const QByteArray bytes = ReadAll(p);
           return std::make_unique<FailingDevice>(bytes, bytes.size() / 2);
         };
         return true;
       }},
      {"a folder in its place", "cannot open ", [this] { return QFile::remove(path) && QDir().mkdir(path); }},
      {"no read permission", "cannot open ",
       [this] {
         QFile::setPermissions(path, QFileDevice::WriteOwner);
         return !QFile(path).open(QIODevice::ReadOnly);  // root reads it all the same
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(path).removeRecursively();
    QFile::remove(path);
    QFile::remove(files::ErrorLogPath());
    Saved(8);
    const QByteArray before = ReadAll(path);
    messages.clear();
    if (!c.makeUnreadable()) {
      std::cout << "[ SKIPPED  ] " << c.what << ": the test runs as root, whom permissions do not stop\n";
      continue;
    }
    ScoreLists shown;
    shown[1] << Rec(1, 5, "Shown");
    EXPECT_EQ(Add(shown, 1, 77, "New"), SaveStatus::ReadFailed);
    access.Open = nullptr;
    EXPECT_EQ(messages, QStringList{"Cannot save file!"});
    EXPECT_TRUE(FailureLog().contains(QString("\tscores::LoadFromFile\t") + c.logged + path))
        << FailureLog().toStdString();
    // The table shows the new game for the rest of the run; the file is untouched.
    ASSERT_EQ(shown[1].size(), 2);
    EXPECT_EQ(scores::ScoreRecord(shown[1][1]).GetName(), "New");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFileInfo(path).isFile()) {
      EXPECT_TRUE(ReadAll(path) == before);
    } else {
      EXPECT_TRUE(QFileInfo(path).isDir());
    }
  }
}

TEST_F(ScoreChangeTest, AMissingFileIsAnEmptyTable) {
  ScoreLists lists;
  EXPECT_EQ(scores::LoadFromFile(path, lists), scores::LoadStatus::Missing);
  EXPECT_EQ(Add(lists, 2, 10, "First"), SaveStatus::Saved);
  EXPECT_EQ(Load()[2].size(), 1);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(FailureLog(), "");
}

TEST_F(ScoreChangeTest, ABusyFileIsLeftToItsWriter) {
  Saved(3);
  const QByteArray before = ReadAll(path);
  files::FileLock other(scores::ScoreLockPath(path));
  ASSERT_EQ(other.Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);
  ScoreLists shown;
  const auto append = scores::AppendRecord(0, Rec(0, 9, "Waiting"));
  access.LockWait = std::chrono::milliseconds(30);
  EXPECT_EQ(scores::ChangeScoreFile(path, shown, append, access), SaveStatus::Busy);
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(shown[0].size(), 1);  // shown all the same
  EXPECT_TRUE(messages.isEmpty());
}

// Each thread has its own lists and opens the files itself, as two processes
// would; every add must reach the file.
TEST_F(ScoreChangeTest, WritersAtTheSameTimeLoseNoRecord) {
  constexpr int kWriters = 4, kAdds = 40;
  std::vector<std::thread> writers;
  writers.reserve(kWriters);
  std::atomic<int> unsaved{0};
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      ScoreLists mine;
      for (int i = 0; i < kAdds; ++i) {
        SaveStatus status;
        int tries = 0;  // a writer starved for a whole second on a busy machine tries again
        do {
          status = scores::ChangeScoreFile(path, mine,
                                           scores::AppendRecord(w, Rec(w, i + 1, QString("w%1").arg(w))));
        } while (status == SaveStatus::Busy && ++tries < 100);
        if (status != SaveStatus::Saved) ++unsaved;
      }
    });
  }
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(unsaved, 0);
  const ScoreLists saved = Load();
  for (int w = 0; w < kWriters; ++w)
    EXPECT_EQ(saved[static_cast<std::size_t>(w)].size(), kAdds) << "writer " << w;
}

TEST_F(ScoreChangeTest, ChangesFindTheirRecordsByContent) {
  ScoreLists lists;
  lists[2] << Rec(2, 1, "a") << Rec(2, 2, "b") << Rec(2, 1, "a") << Rec(2, 3, "c");
  const ScoreLists before = lists;
  EXPECT_TRUE(scores::RemoveRecords(2, {Rec(2, 1, "a"), Rec(2, 3, "c"), Rec(2, 9, "gone")})(lists));
  EXPECT_EQ(lists[2], (QList<QByteArray>{Rec(2, 2, "b"), Rec(2, 1, "a")}));
  EXPECT_FALSE(scores::RemoveRecords(2, {Rec(2, 9, "gone")})(lists));
  EXPECT_TRUE(scores::ReplaceRecord(2, Rec(2, 1, "a"), Rec(2, 1, "A"))(lists));
  EXPECT_EQ(lists[2], (QList<QByteArray>{Rec(2, 2, "b"), Rec(2, 1, "A")}));
  EXPECT_FALSE(scores::ReplaceRecord(2, Rec(2, 9, "gone"), Rec(2, 1, "x"))(lists));
  EXPECT_FALSE(scores::RemoveRecords(4, {Rec(2, 2, "b")})(lists));

  // Through the file: a record saved meanwhile by another writer survives a
  // deletion made from an older table.
  ASSERT_EQ(scores::SaveToFile(path, before), SaveStatus::Saved);
  ScoreLists shown = before, other;
  ASSERT_EQ(Add(other, 2, 50, "Other"), SaveStatus::Saved);
  EXPECT_EQ(scores::ChangeScoreFile(path, shown, scores::RemoveRecords(2, {Rec(2, 2, "b")})),
            SaveStatus::Saved);
  EXPECT_EQ(Load(), shown);
  EXPECT_EQ(shown[2].size(), 4);
  EXPECT_EQ(scores::ChangeScoreFile(path, shown, scores::RemoveRecords(2, {Rec(2, 2, "b")})),
            SaveStatus::Unchanged);
}

// A crash between writing the new table and renaming it leaves
// "score.dat.XXXXXX"; the next save clears old ones it is sure are dead.
TEST_F(ScoreChangeTest, TheNextSaveRemovesOldLeftoversOfACrashedSave) {
  const QDateTime twoMinutesAgo = QDateTime::currentDateTime().addSecs(-120);
  const auto make = [&](const QString& name, const QDateTime& modified) {
    WriteAll(dir.filePath(name), "old table");
    QFile file(dir.filePath(name));
    file.open(QIODevice::ReadWrite);
    file.setFileTime(modified, QFileDevice::FileModificationTime);
  };
  make("score.dat.aBcxYz", twoMinutesAgo);                 // dead: removed
  make("score.dat.FreshX", QDateTime::currentDateTime());  // may be in use
  make("score.dat.LockdX", twoMinutesAgo);                 // in use by a writer
  make("score.dat.backup", twoMinutesAgo);                 // a name of one case is the player's own
  make("score.dat.bak", twoMinutesAgo);
  make("score.dat.lock", twoMinutesAgo);
  make("gravok.ini.aBcxYz", twoMinutesAgo);
  files::FileLock writer(dir.filePath("score.dat.LockdX"));
  ASSERT_EQ(writer.Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);

  ScoreLists lists;
  EXPECT_EQ(Add(lists, 0, 10, "Ann"), SaveStatus::Saved);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name).join(' ').toStdString(),
            "gravok.ini.aBcxYz score.dat score.dat.FreshX score.dat.LockdX score.dat.backup score.dat.bak "
            "score.dat.lock");
}

}  // namespace
