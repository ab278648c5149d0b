// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreFile.h"
#include "scores/ScoreLists.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

namespace scores {

// How long a writer waits for another one to finish its change.
inline constexpr std::chrono::milliseconds kScoreLockWait{1000};

// The lock file every writer of the score file at path holds while it
// changes the file: path + ".lock".
QString ScoreLockPath(const QString& path);

// A change of the lists: true when it changed something that must be saved.
using ScoreChange = std::function<bool(ScoreLists&)>;

// What a change of the score file is given besides the file and the change.
struct ScoreFileAccess {
  PlayerMessages Tell{};   // "Cannot save file!"; empty: the status alone says it
  ScoreFileOpener Open{};  // what the reload reads through; empty: a QFile
  // How long to wait for another writer to finish its change.
  std::chrono::milliseconds LockWait = kScoreLockWait;
};

// One change of the score file, safe against other writers (the game and
// gravok-scores, or two copies of either): holds the file's lock for the
// whole of it, reloads the lists from the file (so that they hold what
// other writers saved), applies the change and saves.
//
// Nothing is written unless the reload read the whole file (or found none):
// a table read with a fault may be shorter than the file. In every case the
// lists end up showing the change: after a reload that failed, or a lock
// that stayed busy, it is applied to the lists held before, so the player
// sees the change for the rest of the run although the file lacks it, as
// after a failed write. Statuses:
//   Saved, Unchanged (the change returned false);
//   NotOpened, WriteFailed, Error as SaveToFile (NotOpened also when the
//     lock file cannot be created: the folder is not writable);
//   ReadFailed: the failure log has the reason, the player is told
//     "Cannot save file!";
//   Busy: another writer kept the lock for access.LockWait; nothing is said
//     here, the caller decides whether to ask the player to try again
//     (ScoreBook does).
SaveStatus ChangeScoreFile(const QString& path, ScoreLists& lists, const ScoreChange& change,
                           const ScoreFileAccess& access = {});

// Changes for ChangeScoreFile that find their records by content, so that
// they apply to the freshly reloaded lists as well as to the ones shown.
// Appends `record` to the list of game type `type` (0..3).
ScoreChange AppendRecord(int type, QByteArray record);
// Removes one record equal to each of `records` from the list of game type
// `type`; true when any was found.
ScoreChange RemoveRecords(int type, QList<QByteArray> records);
// Replaces the first record equal to `before` in the list of game type
// `type` by `after`; true when it was found.
ScoreChange ReplaceRecord(int type, QByteArray before, QByteArray after);

}  // namespace scores
