// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into the score file: a finished game saved, records deleted
// or replaced, with the player asked to try again while another program
// holds the file.
#include "scores/ScoreBook.h"

#include "files/FileLock.h"
#include "files/Paths.h"
#include "platform/Seams.h"

#include "FailingDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <deque>
#include <functional>

using scores::FinishedGame;
using scores::SaveStatus;
using scores::ScoreBook;
using scores::ScoreLists;
using scores::ScoreRecord;
using testfiles::ReadAll;

namespace {

const QDateTime kWhen(QDate(2024, 5, 17), QTime(20, 15, 30));
const QString kBusy = QStringLiteral("Score file is in use by another program! Try again?");

QByteArray Rec(int gameType, int score, const QString& name) {
  return scores::BuildScoreRecord({.GameType = gameType, .Score = score, .Name = name}, kWhen).Bytes();
}

// Remembers what it is told and asked; answers No once its answers run out.
class Player final : public ScoreBook::Player {
 public:
  void Tell(const QString& message) override { heard << message; }
  bool AskTryAgain(const QString& question) override {
    heard << question;
    if (onAsk) onAsk();
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  QStringList heard;
  std::deque<bool> answers;
  std::function<void()> onAsk;
};

class ScoreBookTest : public ::testing::Test {
 protected:
  void SetUp() override { seams->Folders = platform::GameFolders{dir.path(), dir.filePath("user")}; }

  ScoreLists FileLists() const {
    ScoreLists lists;
    scores::LoadFromFile(path, lists);
    return lists;
  }

  QTemporaryDir dir;
  QString path = dir.filePath("score.dat");
  platform::ScopedSeams seams;  // the failure log's folder
  Player player;
  ScoreBook book{path, player, {}, std::chrono::milliseconds(0)};
};

TEST(FinishedGame, ItsRecord) {
  const ScoreRecord t = scores::BuildScoreRecord(
      {.GameType = 1, .Score = 70000, .Tournament = true, .Name = " \tZed  \n"}, kWhen);
  EXPECT_EQ(t.GetGameType(), 1);
  EXPECT_EQ(t.GetScoreType(), scores::UnpublishedResult);
  EXPECT_EQ(t.GetScore(), 4464);
  EXPECT_EQ(t.GetName(), "Zed");
  EXPECT_EQ(t.GetDate(), scores::DateTimeToDays(kWhen));
  EXPECT_EQ(t.Bytes().size(), 32);

  const ScoreRecord r = scores::BuildScoreRecord(
      {.GameType = 3, .Score = 12, .Info = "Size=Large, Speed=Fast", .Name = "Ann"}, kWhen);
  EXPECT_EQ(r.GetScoreType(), scores::TrainingGame);
  EXPECT_EQ(r.GetInfo(), "Size=Large, Speed=Fast");
}

TEST_F(ScoreBookTest, AddReloadsAppendsSavesAndSaysWhatItAdded) {
  ScoreLists onDisk;
  onDisk[2] << Rec(2, 50, "Earlier");
  ASSERT_EQ(scores::SaveToFile(path, onDisk), SaveStatus::Saved);
  book.Lists()[0] << Rec(0, 1, "Gone");  // out of date: the file has changed since
  QSignalSpy added(&book, &ScoreBook::RecordAdded);
  EXPECT_EQ(book.LastSavedGameType(), std::nullopt);

  EXPECT_EQ(book.Add({.GameType = 2, .Score = 80, .Name = "Now"}, kWhen), SaveStatus::Saved);
  EXPECT_EQ(book.LastSavedGameType(), 2);
  ScoreLists expected = onDisk;
  expected[2] << Rec(2, 80, "Now");
  EXPECT_EQ(book.Lists(), expected);
  EXPECT_EQ(FileLists(), expected);
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added[0][0].toInt(), 2);
  EXPECT_EQ(added[0][1].toByteArray(), Rec(2, 80, "Now"));
  EXPECT_EQ(added[0][2].value<SaveStatus>(), SaveStatus::Saved);

  // Dated now unless told otherwise.
  book.Add({.GameType = 0, .Score = 321, .Name = "Later"});
  ASSERT_EQ(book.Lists()[0].size(), 1);
  const double now = scores::DateTimeToDays(QDateTime::currentDateTime());
  EXPECT_LT(std::abs(ScoreRecord(book.Lists()[0][0]).GetDate() - now), 1.0 / 24);
  EXPECT_TRUE(player.heard.isEmpty());
}

TEST_F(ScoreBookTest, AGameTypeOutsideTheFourStoresNothing) {
  QSignalSpy added(&book, &ScoreBook::RecordAdded);
  for (const int type : {-1, 4})
    EXPECT_EQ(book.Add({.GameType = type, .Score = 10, .Name = "X"}, kWhen), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(book.Lists(), ScoreLists());
  EXPECT_EQ(added.size(), 0);
  EXPECT_EQ(book.LastSavedGameType(), std::nullopt);
}

// Every change, a finished game above all, asks whether to try again while
// another program holds the file.
TEST_F(ScoreBookTest, ABusyFileAsksWhetherToTryAgain) {
  ScoreLists onDisk;
  onDisk[0] << Rec(0, 500, "Old");
  ASSERT_EQ(scores::SaveToFile(path, onDisk), SaveStatus::Saved);
  const QByteArray before = ReadAll(path);
  auto other = std::make_unique<files::FileLock>(scores::ScoreLockPath(path));
  ASSERT_EQ(other->Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);

  // Asked again after Yes; No gives up: the game shows for the run, once,
  // and the file does not have it.
  player.answers = {true, false};
  EXPECT_EQ(book.Add({.GameType = 0, .Score = 300, .Name = "Ann"}, kWhen), SaveStatus::Busy);
  EXPECT_EQ(player.heard, (QStringList{kBusy, kBusy}));
  EXPECT_EQ(book.Lists()[0], QList<QByteArray>{Rec(0, 300, "Ann")});
  EXPECT_EQ(ReadAll(path), before);

  // The other program finishes while the question is shown: Yes saves, on
  // top of what the file holds.
  player.heard.clear();
  player.answers = {true};
  player.onAsk = [&] { other.reset(); };
  EXPECT_EQ(book.Add({.GameType = 0, .Score = 200, .Name = "Bob"}, kWhen), SaveStatus::Saved);
  EXPECT_EQ(player.heard, QStringList{kBusy});
  const QList<QByteArray> expected{Rec(0, 500, "Old"), Rec(0, 200, "Bob")};
  EXPECT_EQ(book.Lists()[0], expected);
  EXPECT_EQ(FileLists()[0], expected);

  // Deleting and replacing ask the same.
  other = std::make_unique<files::FileLock>(scores::ScoreLockPath(path));
  ASSERT_EQ(other->Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);
  player.heard.clear();
  player.onAsk = nullptr;
  EXPECT_EQ(book.Remove(0, {Rec(0, 500, "Old")}), SaveStatus::Busy);
  EXPECT_EQ(book.Replace(0, Rec(0, 200, "Bob"), Rec(0, 200, "Bo")), SaveStatus::Busy);
  EXPECT_EQ(player.heard, (QStringList{kBusy, kBusy}));
  EXPECT_EQ(book.Lists()[0], QList<QByteArray>{Rec(0, 200, "Bo")});
}

TEST_F(ScoreBookTest, RemoveAndReplaceSayWhatTheyChanged) {
  ScoreLists onDisk;
  onDisk[1] << Rec(1, 5, "a") << Rec(1, 6, "b");
  ASSERT_EQ(scores::SaveToFile(path, onDisk), SaveStatus::Saved);
  QSignalSpy removed(&book, &ScoreBook::RecordsRemoved);
  QSignalSpy replaced(&book, &ScoreBook::RecordReplaced);

  EXPECT_EQ(book.Replace(1, Rec(1, 6, "b"), Rec(1, 6, "B")), SaveStatus::Saved);
  EXPECT_EQ(book.Remove(1, {Rec(1, 5, "a")}), SaveStatus::Saved);
  EXPECT_EQ(book.Remove(1, {Rec(1, 5, "a")}), SaveStatus::Unchanged);
  EXPECT_EQ(FileLists()[1], QList<QByteArray>{Rec(1, 6, "B")});
  ASSERT_EQ(replaced.size(), 1);
  EXPECT_EQ(replaced[0][2].toByteArray(), Rec(1, 6, "B"));
  ASSERT_EQ(removed.size(), 2);
  EXPECT_EQ(removed[0][1].value<QList<QByteArray>>(), QList<QByteArray>{Rec(1, 5, "a")});
  EXPECT_EQ(removed[0][2].value<SaveStatus>(), SaveStatus::Saved);
  EXPECT_EQ(removed[1][2].value<SaveStatus>(), SaveStatus::Unchanged);
}

// The file is read through what the book was given: a file that cannot be
// read to its end is not saved over, and the player is told.
TEST_F(ScoreBookTest, AFileThatCannotBeReadIsLeftAloneAndThePlayerTold) {
  ScoreLists onDisk;
  onDisk[3] << Rec(3, 9, "Kept") << Rec(3, 8, "Too");
  ASSERT_EQ(scores::SaveToFile(path, onDisk), SaveStatus::Saved);
  const QByteArray before = ReadAll(path);
  ScoreBook failing(path, player, [&before](const QString&) {
    return std::make_unique<testfiles::FailingDevice>(before, before.size() / 2);
  });
  EXPECT_EQ(failing.Load(), scores::LoadStatus::Failed);
  EXPECT_EQ(failing.Add({.GameType = 3, .Score = 7, .Name = "New"}, kWhen), SaveStatus::ReadFailed);
  EXPECT_EQ(player.heard, QStringList{"Cannot save file!"});
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(failing.Lists()[3].last(), Rec(3, 7, "New"));
}

}  // namespace
