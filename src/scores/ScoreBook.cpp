// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreBook.h"

#include <utility>

namespace scores {

// Turns each request to add, remove or replace a record into a ScoreChange and runs it through
// Change, which repeats the attempt while the file is busy and the player agrees. The final status
// goes both into the signal and back to the caller. The message callback refers to player, which
// must therefore outlive the book.
ScoreBook::ScoreBook(QString path, Player& player, ScoreFileOpener open, std::chrono::milliseconds lockWait)
    : path_(std::move(path)),
      player_(player),
      access_{.Tell = [&player](const QString& message) { player.Tell(message); },
              .Open = std::move(open),
              .LockWait = lockWait} {}

LoadStatus ScoreBook::Load() { return LoadFromFile(path_, lists_, access_.Open); }

std::optional<SaveStatus> ScoreBook::Add(const FinishedGame& game, const QDateTime& when) {
  if (game.GameType < 0 || game.GameType > 3) return std::nullopt;
  const QByteArray record = BuildScoreRecord(game, when).Bytes();
  // Set before the signal goes out, so a slot of RecordAdded already sees the new type.
  lastSavedType_ = game.GameType;
  const SaveStatus status = Change(AppendRecord(game.GameType, record));
  emit RecordAdded(game.GameType, record, status);
  return status;
}

SaveStatus ScoreBook::Remove(int gameType, const QList<QByteArray>& records) {
  const SaveStatus status = Change(RemoveRecords(gameType, records));
  emit RecordsRemoved(gameType, records, status);
  return status;
}

SaveStatus ScoreBook::Replace(int gameType, const QByteArray& before, const QByteArray& after) {
  const SaveStatus status = Change(ReplaceRecord(gameType, before, after));
  emit RecordReplaced(gameType, before, after, status);
  return status;
}

SaveStatus ScoreBook::Change(const ScoreChange& change) {
  // Each retry must start from these lists: otherwise two busy attempts at adding one record would
  // show it twice.
  const ScoreLists shown = lists_;
  for (;;) {
    const SaveStatus status = ChangeScoreFile(path_, lists_, change, access_);
    if (status != SaveStatus::Busy ||
        !player_.AskTryAgain(QStringLiteral("Score file is in use by another program! Try again?")))
      return status;
    lists_ = shown;  // the busy attempt left the change in the lists
  }
}

}  // namespace scores
