// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreBook.h"

// The score book's words to the player as the game's message boxes, over
// whichever of the game's windows the player is in: the score table when a
// deletion or a published result fails, the game window when a finished
// game does.
class ScoreBoxes final : public scores::ScoreBook::Player {
 public:
  void Tell(const QString& message) override;
  bool AskTryAgain(const QString& question) override;
};
