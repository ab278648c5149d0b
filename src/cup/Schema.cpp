// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Schema.h"

namespace cup {

QStringList DerivedRebuild() {
  return {
      QStringLiteral("DELETE FROM score_counts"),
      QStringLiteral("DELETE FROM score_bands"),
      QStringLiteral("DELETE FROM bests"),
      QStringLiteral("INSERT INTO bests (game_type, player, score, played)"
                     " SELECT game_type, player, score, played FROM"
                     " (SELECT r.game_type, r.player, r.score, r.played, ROW_NUMBER() OVER"
                     "  (PARTITION BY r.game_type, r.player ORDER BY r.score DESC, r.played, r.id) AS nth"
                     "  FROM results r JOIN players p ON p.number = r.player"
                     "  WHERE r.hidden_at IS NULL AND p.hidden_at IS NULL) ranked WHERE nth = 1"),
      QStringLiteral("INSERT INTO score_counts (game_type, score, players)"
                     " SELECT game_type, score, COUNT(*) FROM bests GROUP BY game_type, score"),
      QStringLiteral("INSERT INTO score_bands (game_type, band, players)"
                     " SELECT game_type, score / %1, COUNT(*) FROM bests GROUP BY game_type, score / %1")
          .arg(kScoreBand),
      QStringLiteral("UPDATE cup_totals SET changes = changes + 1,"
                     " players = (SELECT COUNT(*) FROM players WHERE hidden_at IS NULL),"
                     " results = (SELECT COUNT(*) FROM results r JOIN players p ON p.number = r.player"
                     "  WHERE r.hidden_at IS NULL AND p.hidden_at IS NULL)"),
  };
}

namespace {

// 0 -> 1: players and their results.
QStringList PlayersAndResults() {
  return {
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
  };
}

// 1 -> 2: each player's best of each game type, kept as results
// arrive, so that ranking reads one row per player, not every result.
QStringList EachPlayersBest() {
  return {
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
  };
}

// 2 -> 3: results and players can be hidden by the operator, whose
// every action is kept; counts kept as results arrive, so that
// neither the home page nor a rank counts rows; a change counter that
// tells every server sharing the database when its pages are stale.
QStringList HidingCountsAndChanges() {
  return {
      QStringLiteral("ALTER TABLE players ADD COLUMN hidden_at BIGINT"),
      QStringLiteral("ALTER TABLE results ADD COLUMN hidden_at BIGINT"),
      QStringLiteral("CREATE TABLE audit ("
                     " id {ID},"
                     " at BIGINT NOT NULL,"
                     " operator TEXT NOT NULL,"
                     " action TEXT NOT NULL,"
                     " player INTEGER,"
                     " result INTEGER,"
                     " reason TEXT NOT NULL,"
                     " details TEXT NOT NULL)"),
      // Players per best score, and per band of 128 scores: a rank adds
      // up at most 256 bands and 127 scores, however many play.
      QStringLiteral("CREATE TABLE score_counts ("
                     " game_type INTEGER NOT NULL,"
                     " score INTEGER NOT NULL,"
                     " players BIGINT NOT NULL,"
                     " PRIMARY KEY (game_type, score))"),
      QStringLiteral("CREATE TABLE score_bands ("
                     " game_type INTEGER NOT NULL,"
                     " band INTEGER NOT NULL,"
                     " players BIGINT NOT NULL,"
                     " PRIMARY KEY (game_type, band))"),
      QStringLiteral("CREATE TABLE cup_totals ("
                     " id INTEGER PRIMARY KEY CHECK (id = 1),"
                     " changes BIGINT NOT NULL,"
                     " players BIGINT NOT NULL,"
                     " results BIGINT NOT NULL)"),
      QStringLiteral("INSERT INTO cup_totals (id, changes, players, results) VALUES (1, 0, 0, 0)"),
      // The health probe's row: a write that changes nothing else.
      QStringLiteral("CREATE TABLE cup_probe (id INTEGER PRIMARY KEY CHECK (id = 1), beat BIGINT NOT NULL)"),
      QStringLiteral("INSERT INTO cup_probe (id, beat) VALUES (1, 0)"),
      // The standings read the first rows of this index as they are.
      QStringLiteral("DROP INDEX bests_by_score"),
      QStringLiteral("CREATE INDEX bests_ranked ON bests (game_type, score DESC, played, player)"),
  };
}

}  // namespace

std::vector<QStringList> SchemaSteps(const SqlDialect& dialect) {
  std::vector<QStringList> steps = {PlayersAndResults(), EachPlayersBest(),
                                    HidingCountsAndChanges() + DerivedRebuild()};
  for (QStringList& step : steps) step.replaceInStrings(QStringLiteral("{ID}"), dialect.identityColumn);
  return steps;
}

}  // namespace cup
