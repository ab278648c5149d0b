// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run of the score table window in a temporary game folder: message boxes
// and the browser are answered by the test and remembered.

#include <gtest/gtest.h>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "desktop/Messages.h"
#include "platform/Seams.h"
#include "scores/PlayerIdentity.h"
#include "scores/ScoreBook.h"
#include "scores/ScoreLists.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"
#include "scores/ui/ScoreBoxes.h"
#include "scores/ui/ScoreTable.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
  *os << '}';
}

namespace scorewin {

using scores::PublishedResult;
using scores::TrainingGame;
using scores::UnpublishedResult;
using M = scores::TSortMode;

// One record as the tests write it into the score file.
struct Rec {
  Rec(int gameType, int scoreType, int points, QDateTime day = {}, const char* player = "Ann",
      const char* details = "")
      : game(gameType),
        type(scoreType),
        score(points),
        when(std::move(day)),
        name(QString::fromUtf8(player)),
        info(QString::fromUtf8(details)) {}
  int game;
  int type;  // score type
  int score;
  QDateTime when;  // a day of March 2024 when not given
  QString name;
  QString info;
};
QByteArray Bytes(const Rec& rec);

// A local date and time of March 2024.
QDateTime Day(int day, int hour = 12, int minute = 0);

class ScoreWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The score file as the game would have left it; before Open().
  void WriteScores(const std::vector<Rec>& records);
  // What the file holds now, loaded as the game loads it.
  scores::ScoreLists FileLists() const;
  void WriteIdentity(int number = 4711, int code = 2);

  // The run's score book, made on first use (with lockWait and reader).
  scores::ScoreBook& Book();
  // Creates the window (which loads the file) on the run's score book and
  // shows it, not modally.
  TfmScore& Open();

  // A finished game saved as the game saves it, into the run's score book.
  void Save(int gameType, int score, const QString& info, const QString& name, bool tournament) {
    Book().Add({.GameType = gameType, .Score = score, .Tournament = tournament, .Info = info, .Name = name});
  }

  // Grid contents, top row first.
  QStringList Column(int column) const;
  QStringList Names() const { return Column(4); }
  QStringList Scores() const { return Column(2); }
  QStringList Marks() const { return Column(0); }
  // A mouse click and a double click on a cell.
  void Click(int row, int column);
  void DoubleClick(int row, int column);

  // The texts of the boxes shown so far, and how questions are answered.
  QStringList boxes;
  std::deque<bool> answers;  // Yes for true; No when none is left
  // Addresses handed to the browser, and whether a browser takes them.
  QStringList opened;
  bool browserTakes = true;

  // Runs `act` on the next modal dialog; cancelled when the test ends.
  void OnNextDialog(std::function<void(QWidget* dialog)> act);
  int dialogsSeen = 0;

  // How long a change waits for another program before asking; before Open().
  std::chrono::milliseconds lockWait = scores::kScoreLockWait;
  // What the book reads the file through; a QFile while empty.
  scores::ScoreFileOpener reader;

  QTemporaryDir dir;
  platform::ScopedSeams seams;  // folders, boxes and browser; a test may set more
  ScoreBoxes boxesPlayer;       // the game's boxes, which the seams answer
  std::unique_ptr<scores::ScoreBook> book;
  std::unique_ptr<TfmScore> form;

 private:
  std::unique_ptr<QIODevice> Opener(const QString& path) const;
  std::unique_ptr<QObject> dialogWatch_;
};

}  // namespace scorewin
