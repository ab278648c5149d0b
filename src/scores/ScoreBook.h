// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/FinishedGame.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLists.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace scores {

// The score table of a run and the file that keeps it. Every change of the
// file comes through here: a finished game saved, records deleted, a result
// marked as published. Each is one ChangeScoreFile (under the file's lock,
// on a fresh reload, so nothing another writer saved meanwhile is undone);
// while another program keeps the file busy, the player is asked whether to
// try again. Whatever the file made of it, the lists show the change for the
// rest of the run, and a signal says what changed.
class ScoreBook : public QObject {
  Q_OBJECT

 public:
  // Whom the book speaks to when the file does not take a change: the game
  // shows message boxes, gravok-scores writes to standard error.
  class Player {
   public:
    virtual ~Player() = default;
    // "Cannot save file!"
    virtual void Tell(const QString& message) = 0;
    // "Score file is in use by another program! Try again?"; true for Yes.
    virtual bool AskTryAgain(const QString& question) = 0;
  };

  // The file at path, read through open (a QFile where it is empty); a
  // change waits lockWait for another writer before asking the player.
  ScoreBook(QString path, Player& player, ScoreFileOpener open = {},
            std::chrono::milliseconds lockWait = kScoreLockWait);

  const QString& Path() const { return path_; }
  // The records as last read or changed, one list per game type, empty
  // before the first Load. The score window sorts them in place; the file
  // keeps that order at the next change.
  ScoreLists& Lists() { return lists_; }
  const ScoreLists& Lists() const { return lists_; }

  // Reads the file afresh; the lists then hold what it holds (what was read
  // before a fault, when it could not be read to its end).
  LoadStatus Load();

  // The game type of the last finished game Add took this run, whether the
  // file took it or not; nothing before the first. The score table opens on
  // it.
  std::optional<int> LastSavedGameType() const { return lastSavedType_; }

  // Saves a finished game, dated when: appended to its game type's list.
  // Nothing at all for a game type outside 0..3.
  std::optional<SaveStatus> Add(const FinishedGame& game,
                                const QDateTime& when = QDateTime::currentDateTime());
  // Deletes one record equal to each of records from the list of gameType.
  SaveStatus Remove(int gameType, const QList<QByteArray>& records);
  // Replaces the first record equal to before in the list of gameType by
  // after (a result marked as published).
  SaveStatus Replace(int gameType, const QByteArray& before, const QByteArray& after);

 signals:
  // After each change, whether the file took it (status Saved) or not; the
  // lists show it either way, and may show what other writers saved
  // meanwhile. Unchanged: the records to remove or replace were not there.
  void RecordAdded(int gameType, const QByteArray& record, scores::SaveStatus status);
  void RecordsRemoved(int gameType, const QList<QByteArray>& records, scores::SaveStatus status);
  void RecordReplaced(int gameType, const QByteArray& before, const QByteArray& after,
                      scores::SaveStatus status);

 private:
  SaveStatus Change(const ScoreChange& change);

  QString path_;
  Player& player_;
  ScoreFileAccess access_;
  ScoreLists lists_;
  std::optional<int> lastSavedType_;
};

}  // namespace scores
