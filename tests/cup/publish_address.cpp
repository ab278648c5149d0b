// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the address the game opens for "Publish best" of a tournament
// record played ten minutes ago, for tests that drive a browser.
//   cup_publish_address BASE PLAYER GAMETYPE SCORE
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

#include "scores/ResultBlock.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 5) {
    std::fputs("usage: cup_publish_address BASE PLAYER GAMETYPE SCORE\n", stderr);
    return 2;
  }
  scores::ScoreRecord record;
  record.SetScoreType(scores::UnpublishedResult);
  record.SetGameType(static_cast<std::int8_t>(args[3].toInt()));
  record.SetScore(args[4].toInt());
  record.SetDate(scores::DateTimeToDays(QDateTime::currentDateTime().addSecs(-600)));
  const QString address =
      scores::ResultAddress(record, {args[2].toInt(), 1}, scores::BuildScrambleTable(), args[1]);
  std::puts(qPrintable(address));
  return address.isEmpty() ? 1 : 0;
}
