// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/AddScore.h"

#include "files/Paths.h"
#include "platform/Seams.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using scores::ScoreLists;
using scores::ScoreRecord;

namespace {

// Follows a finished game from its raw values to a score record and on into the score file. Each
// test gets its own temporary folder, and records with a known date use one fixed time so that
// whole records can be compared. The adding tests check two results of AddScore, the lists in
// memory and the file read back, since both must hold the same records. The last test uses the
// overload without a path, which works on the shared table from scores::Lists().
const QDateTime kWhen(QDate(2024, 5, 17), QTime(20, 15, 30));

class AddScoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Initialised from dir, so it must stay declared after it. The file itself does not exist until
  // a test saves it.
  QString path = dir.filePath("score.dat");
};

TEST_F(AddScoreTest, BuildsTheRecordOfAFinishedGame) {
  const ScoreRecord t = scores::BuildScoreRecord(1, 70000, "", " \tZed  \n", true, kWhen);
  EXPECT_EQ(t.GetGameType(), 1);
  EXPECT_EQ(t.GetScoreType(), scores::UnpublishedResult);
  // The stored score wraps modulo 65536: 70000 - 65536 = 4464.
  EXPECT_EQ(t.GetScore(), 4464);
  EXPECT_EQ(t.GetName(), "Zed");
  EXPECT_EQ(t.GetDate(), scores::DateTimeToDays(kWhen));
  EXPECT_EQ(t.Bytes().size(), 32);

  const ScoreRecord r = scores::BuildScoreRecord(3, 12, "Size=Large, Speed=Fast", "Ann", false, kWhen);
  EXPECT_EQ(r.GetScoreType(), scores::TrainingGame);
  EXPECT_EQ(r.GetInfo(), "Size=Large, Speed=Fast");
}

TEST_F(AddScoreTest, ReloadsAppendsAndSaves) {
  ScoreLists onDisk;
  onDisk[2] << scores::BuildScoreRecord(2, 50, "", "Earlier", true, kWhen).Bytes();
  ASSERT_EQ(scores::SaveToFile(path, onDisk), scores::SaveStatus::Saved);

  ScoreLists inMemory;  // out of date: the file has changed since it was loaded
  inMemory[0] << scores::BuildScoreRecord(0, 1, "", "Gone", false, kWhen).Bytes();
  EXPECT_EQ(scores::AddScore(path, inMemory, 2, 80, "", "Now", false, kWhen), scores::SaveStatus::Saved);

  // The file wins over memory: starting from onDisk leaves list 0 empty, so "Gone" must have been
  // dropped by the reload.
  ScoreLists expected = onDisk;
  expected[2] << scores::BuildScoreRecord(2, 80, "", "Now", false, kWhen).Bytes();
  EXPECT_EQ(inMemory, expected);
  ScoreLists reloaded;
  scores::LoadFromFile(path, reloaded);
  EXPECT_EQ(reloaded, expected);
}

TEST_F(AddScoreTest, GameTypeOutsideTheFourStoresNothing) {
  ScoreLists lists;
  // The values just outside the valid range 0 to 3.
  for (const int type : {-1, 4})
    EXPECT_EQ(scores::AddScore(path, lists, type, 10, "", "X", false, kWhen), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(lists, ScoreLists());
}

TEST_F(AddScoreTest, TheGamesOwnTableAndFile) {
  {
    // Makes the game's own score file the same one as path. The checks after this block no longer
    // need the redirection.
    const platform::ScopedSeams seams({.Folders = platform::GameFolders{dir.path(), dir.filePath("user")}});
    EXPECT_EQ(scores::AddScore(0, 321, "", "Player", true), scores::SaveStatus::Saved);
  }
  ASSERT_EQ(scores::Lists()[0].size(), 1);
  const ScoreRecord r(scores::Lists()[0][0]);
  EXPECT_EQ(r.GetScore(), 321);
  // Dates count in days, so 1.0 / 24 allows one hour between the add and this check.
  EXPECT_LT(std::abs(r.GetDate() - scores::DateTimeToDays(QDateTime::currentDateTime())), 1.0 / 24);
  ScoreLists reloaded;
  scores::LoadFromFile(path, reloaded);
  EXPECT_EQ(reloaded, scores::Lists());
}

}  // namespace
