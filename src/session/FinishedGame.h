// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "scores/FinishedGame.h"
#include "settings/GameState.h"

namespace session {

// The game just over as the score table keeps it, played with settings:
// its game type and play mode, and for a training game the size and speed
// it was played at by their names ("Size=Standard, Speed=Fast").
scores::FinishedGame FinishedGameOf(const GameState& settings, int score, const QString& name);

}  // namespace session
