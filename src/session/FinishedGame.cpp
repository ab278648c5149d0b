// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/FinishedGame.h"

namespace session {

// Reads settings as they stand at the call, so they must still hold the values the game was played
// with.
scores::FinishedGame FinishedGameOf(const GameState& settings, int score, const QString& name) {
  QString info;
  // A tournament result leaves info empty; its Tournament flag alone marks the play mode.
  if (!settings.Tournament)
    info = QStringLiteral("Size=") + GameState::SizeName(settings.GetSize()) + QStringLiteral(", Speed=") +
           GameState::SpeedName(settings.GetSpeed());
  return {.GameType = settings.GetGameType(),
          .Score = score,
          .Tournament = settings.Tournament,
          .Info = info,
          .Name = name};
}

}  // namespace session
