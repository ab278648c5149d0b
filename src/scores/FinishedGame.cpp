// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/FinishedGame.h"

#include "scores/TrimLow.h"

namespace scores {

// Fills a score record from a finished game; the game type is cut to eight bits with no range
// check, so the caller must pass one in 0..3.
ScoreRecord BuildScoreRecord(const FinishedGame& game, const QDateTime& when) {
  ScoreRecord r;
  r.SetGameType(static_cast<std::int8_t>(game.GameType));
  r.SetScoreType(game.Tournament ? UnpublishedResult : TrainingGame);
  r.SetScore(game.Score);
  r.SetName(TrimLow(game.Name));
  r.SetDate(DateTimeToDays(when));
  r.SetInfo(game.Info);
  return r;
}

}  // namespace scores
