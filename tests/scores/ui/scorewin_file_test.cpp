// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The score window's changes of the score file when the file is not the
// window's alone: another program writing it, or a file that cannot be read.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <algorithm>

#include "files/FileLock.h"
#include "files/Paths.h"
#include "scores/FailingDevice.h"
#include "scores/ScoreChange.h"
#include "scorewin_fixture.h"

namespace scorewin {
namespace {

const QString kBusy = QStringLiteral("Score file is in use by another program! Try again?");

QByteArray FileBytes() {
  QFile file(files::ScorePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ScoreWindow, ChangesWaitForAnotherProgramOrAskToTryAgain) {
  WriteScores({{0, TrainingGame, 500, Day(1), "Old"}});
  lockWait = std::chrono::milliseconds(0);
  Open();
  auto other = std::make_unique<files::FileLock>(scores::ScoreLockPath(files::ScorePath()));
  ASSERT_EQ(other->Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);
  const QByteArray before = FileBytes();

  // Asked again after Yes; No gives up: the game shows in the table for the
  // run, the file does not have it.
  answers = {true, false};
  Save(0, 300, "", "Ann", false);
  EXPECT_EQ(boxes, (QStringList{kBusy, kBusy}));
  EXPECT_EQ(Names(), (QStringList{"Old", "Ann"}));
  EXPECT_TRUE(FileBytes() == before);

  // The other program finishes while the question is shown: Yes saves.
  boxes.clear();
  seams->Boxes = [&](platform::BoxKind, const QString& text) {
    boxes << text;
    other.reset();
    return platform::Answer::Yes;
  };
  Save(0, 200, "", "Bob", false);
  EXPECT_EQ(boxes, QStringList{kBusy});
  EXPECT_EQ(Names(), (QStringList{"Old", "Bob"}));  // what the file holds now
  EXPECT_EQ(FileLists()[0].size(), 2);
}

TEST_F(ScoreWindow, DeletingAndPublishingLeaveAnUnreadableFileAlone) {
  WriteScores({{0, UnpublishedResult, 500, Day(1), "Ann"}, {0, TrainingGame, 400, Day(1), "Bob"}});
  WriteIdentity();
  TfmScore& f = Open();
  const QByteArray before = FileBytes();
  // From now on reading it fails half-way.
  reader = [&before](const QString&) {
    return std::make_unique<testfiles::FailingDevice>(before, before.size() / 2);
  };

  Click(1, 0);
  answers = {true};
  f.btDel->click();
  f.btInternet->click();
  EXPECT_EQ(boxes, (QStringList{"You are about to delete checked records. Continue?", "Cannot save file!",
                                "Cannot save file!"}));
  EXPECT_EQ(opened.size(), 1);  // the result went out all the same
  // Both changes show for the rest of the run.
  EXPECT_EQ(Names(), QStringList{"Ann"});
  EXPECT_EQ(Column(1), QStringList{"1"});
  reader = nullptr;
  EXPECT_TRUE(FileBytes() == before);
}

TEST_F(ScoreWindow, DeletingKeepsWhatAnotherProgramSavedMeanwhile) {
  WriteScores({{0, TrainingGame, 500, Day(1), "Ann"}, {0, TrainingGame, 400, Day(1), "Bob"}});
  TfmScore& f = Open();
  scores::ScoreLists theirs;
  ASSERT_EQ(scores::ChangeScoreFile(files::ScorePath(), theirs,
                                    scores::AppendRecord(0, Bytes({0, TrainingGame, 450, Day(2), "Cleo"}))),
            scores::SaveStatus::Saved);
  Click(0, 0);
  answers = {true};
  f.btDel->click();
  EXPECT_EQ(Names(), (QStringList{"Cleo", "Bob"}));
  scores::ScoreList inFile = FileLists()[0], shown = book->Lists()[0];
  std::sort(inFile.begin(), inFile.end());
  std::sort(shown.begin(), shown.end());
  EXPECT_TRUE(inFile == shown);
}

}  // namespace
}  // namespace scorewin
