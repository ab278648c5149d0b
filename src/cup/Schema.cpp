// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Schema.h"

namespace cup {

// Lists the SQL that builds the cup's tables step by step, with the key column taken from the
// dialect. A step's place in the list is the version it starts from, so new steps belong at the
// end; one put in between would shift the later ones. Order inside a step counts too: results
// refers to players, and bests is filled from results once it exists. That filling keeps one row
// per player and game type: of two 900s played at 50 and 40, the one at 40 wins, and the lower id
// settles a full tie.
std::vector<QStringList> SchemaSteps(const SqlDialect& dialect) {
  std::vector<QStringList> steps = {
      // 0 -> 1: players and their results.
      {
          QStringLiteral("CREATE TABLE players ("
                         " number {ID},"
                         " name TEXT NOT NULL,"
                         " name_key TEXT NOT NULL UNIQUE,"
                         " joined_at BIGINT NOT NULL)"),
          QStringLiteral("CREATE TABLE results ("
                         " id {ID},"
                         " block CHAR(84) NOT NULL UNIQUE,"
                         " player INTEGER NOT NULL REFERENCES players (number),"
                         " game_type INTEGER NOT NULL CHECK (game_type BETWEEN 0 AND 3),"
                         " score INTEGER NOT NULL CHECK (score BETWEEN 1 AND 32767),"
                         " played INTEGER NOT NULL,"
                         " identity_code INTEGER NOT NULL,"
                         " received_at BIGINT NOT NULL)"),
          QStringLiteral("CREATE INDEX results_by_type ON results (game_type, player, score, played)"),
          QStringLiteral("CREATE INDEX results_by_player ON results (player, score)"),
      },
      // 1 -> 2: each player's best of each game type, kept as results
      // arrive, so that ranking reads one row per player, not every result.
      {
          QStringLiteral("CREATE TABLE bests ("
                         " game_type INTEGER NOT NULL,"
                         " player INTEGER NOT NULL REFERENCES players (number),"
                         " score INTEGER NOT NULL,"
                         " played INTEGER NOT NULL,"
                         " PRIMARY KEY (game_type, player))"),
          QStringLiteral("CREATE INDEX bests_by_score ON bests (game_type, score)"),
          QStringLiteral("INSERT INTO bests (game_type, player, score, played)"
                         " SELECT game_type, player, score, played FROM"
                         " (SELECT game_type, player, score, played, ROW_NUMBER() OVER"
                         "  (PARTITION BY game_type, player ORDER BY score DESC, played, id) AS nth"
                         "  FROM results) ranked WHERE nth = 1"),
      },
  };
  // Done last, over all steps at once, so a statement added above needs no call of its own.
  // Statements without {ID} stay unchanged.
  for (QStringList& step : steps) step.replaceInStrings(QStringLiteral("{ID}"), dialect.identityColumn);
  return steps;
}

}  // namespace cup
