// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreRecord.h"

#include <QDateTime>
#include <QString>

namespace scores {

// A finished game the player saves in the score table.
struct FinishedGame {
  int GameType = 0;  // 0..3
  int Score = 0;
  bool Tournament = false;
  // The training options it was played with ("Size=Standard, Speed=Fast");
  // empty for a tournament game.
  QString Info{};
  QString Name{};  // as the player typed it
};

// Its record, dated when: the name without leading and trailing characters
// of code 32 or less, the low 16 bits of the score, score type 2
// (unpublished) for a tournament game and 0 for training.
ScoreRecord BuildScoreRecord(const FinishedGame& game, const QDateTime& when);

}  // namespace scores
