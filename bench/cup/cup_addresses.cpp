// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints COUNT distinct result addresses (paths only) of players 1..PLAYERS,
// built by the game's publishing code, one a line, for the load test.
//   cup-load-addresses COUNT PLAYERS
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "scores/ResultBlock.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    std::fputs("usage: cup-load-addresses COUNT PLAYERS\n", stderr);
    return 2;
  }
  const int count = args[1].toInt();
  const int players = std::max(1, args[2].toInt());
  constexpr int kScores = 30000;
  // Published times are multiples of 128 s today: step back by that much
  // each time the scores run out, so that no two results are the same.
  const double today = scores::DateTimeToDays(QDateTime::currentDateTime().addSecs(-3600));
  for (int i = 0; i < count; ++i) {
    scores::ScoreRecord record;
    record.SetScoreType(scores::UnpublishedResult);
    record.SetGameType(static_cast<std::int8_t>(i % 4));
    record.SetScore(1 + i % kScores);
    const int round = i / kScores;  // every round of scores a little earlier
    record.SetDate(today - round * 256.0 / 86400.0);
    const QString path = scores::ResultAddress(record, {1 + (i / 4) % players, 1},
                                               scores::BuildScrambleTable(), QStringLiteral("/"));
    std::puts(qPrintable(path));
  }
  return 0;
}
