// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Schema.h"

namespace cup {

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
  };
  for (QStringList& step : steps) step.replaceInStrings(QStringLiteral("{ID}"), dialect.identityColumn);
  return steps;
}

}  // namespace cup
