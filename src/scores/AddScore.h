// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreFile.h"
#include "scores/ScoreRecord.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace scores {

// The record of a finished game: the name without leading and trailing
// characters of code 32 or less, the low 16 bits of the score, score type 2
// (unpublished) for a tournament game and 0 for training, dated when.
ScoreRecord BuildScoreRecord(int gameType, int score, const QString& info, const QString& name,
                             bool tournament, const QDateTime& when);

// Saves a finished game: under the file's lock, reloads the file (so the
// lists match it), appends the record to its game type's list and saves
// (ChangeScoreFile, whose statuses it returns). A game type outside 0..3
// stores nothing and gives no status.
std::optional<SaveStatus> AddScore(const QString& path, ScoreLists& lists, int gameType, int score,
                                   const QString& info, const QString& name, bool tournament,
                                   const QDateTime& when);
// The same on the run's table and the game's score file, dated now.
std::optional<SaveStatus> AddScore(int gameType, int score, const QString& info, const QString& name,
                                   bool tournament);

}  // namespace scores
