// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/AddScore.h"

#include "files/Paths.h"
#include "scores/ScoreChange.h"
#include "scores/TrimLow.h"

namespace scores {

// Builds the record of a finished game and hands its bytes to ChangeScoreFile, to be appended to
// the list of its game type. The shorter AddScore fills in the game's score file, the run's lists
// and the current time, then calls the longer one.
ScoreRecord BuildScoreRecord(int gameType, int score, const QString& info, const QString& name,
                             bool tournament, const QDateTime& when) {
  ScoreRecord r;
  r.SetGameType(static_cast<std::int8_t>(gameType));
  r.SetScoreType(tournament ? UnpublishedResult : TrainingGame);
  r.SetScore(score);
  r.SetName(TrimLow(name));
  r.SetDate(DateTimeToDays(when));
  r.SetInfo(info);
  return r;
}

std::optional<SaveStatus> AddScore(const QString& path, ScoreLists& lists, int gameType, int score,
                                   const QString& info, const QString& name, bool tournament,
                                   const QDateTime& when) {
  // Must come before the record is built, which cuts the type to eight bits: 256 would turn into 0
  // there and pass for a real game type.
  if (gameType < 0 || gameType > 3) return std::nullopt;
  const QByteArray record = BuildScoreRecord(gameType, score, info, name, tournament, when).Bytes();
  return ChangeScoreFile(path, lists, AppendRecord(gameType, record));
}

std::optional<SaveStatus> AddScore(int gameType, int score, const QString& info, const QString& name,
                                   bool tournament) {
  return AddScore(files::ScorePath(), Lists(), gameType, score, info, name, tournament,
                  QDateTime::currentDateTime());
}

}  // namespace scores
