// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game just over as the score table keeps it: what its settings say.
#include <gtest/gtest.h>

#include "session/FinishedGame.h"

namespace {

TEST(FinishedGameOf, TheSettingsItWasPlayedWith) {
  struct Case {
    const char* what;
    bool tournament;
    int size, speed;  // as stored, before the rules of play
    const char* info;
  };
  const Case cases[] = {
      {"training", false, GameState::Large, GameState::FullManual, "Size=Large, Speed=Full manual"},
      {"training, out of range", false, 7, -1, "Size=Standard, Speed=Tournament"},
      {"tournament", true, GameState::Small, GameState::Fast, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState settings;
    settings.GameType = GameState::ClassicQuinzo;
    settings.Tournament = c.tournament;
    settings.Size = c.size;
    settings.Speed = c.speed;
    const scores::FinishedGame game = session::FinishedGameOf(settings, 1234, " Ann ");
    EXPECT_EQ(game.GameType, GameState::ClassicQuinzo);
    EXPECT_EQ(game.Score, 1234);
    EXPECT_EQ(game.Tournament, c.tournament);
    EXPECT_EQ(game.Info, QString::fromLatin1(c.info));
    EXPECT_EQ(game.Name, " Ann ") << "the record trims it";
  }
}

}  // namespace
