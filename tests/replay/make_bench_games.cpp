// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the benchmark's games, bench/games/tournament-T.replay.gz: a
// tournament game of 1000 pieces of Classic gravok (T = 2) and of Hex
// gravok (T = 0), played through the session by the tests' player. Run by
// hand when the session or the format changes what a game's replay holds:
//   build/bin/make_bench_games bench/games
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

#include "SessionPlayer.h"
#include "replay/Compression.h"
#include "replay/Format.h"

int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_games FOLDER\n");
    return 2;
  }
  for (const int type : {2, 0}) {
    // It pauses every 150 pieces, leaves the window every 200 and holds F12
    // through every 30th removal. The first game of its dice from seed 77 on
    // that lasts its 1000 pieces.
    QByteArray text;
    for (std::uint32_t seed = 77; seed < 177 && text.isEmpty(); ++seed) {
      testkit::SessionPlayer player({.GameType = type, .Diagonal = type < 2},
                                    {.Seed = seed, .PauseEvery = 150, .AwayEvery = 200, .F12Every = 30});
      const replay::Replay r = player.Play(1000);
      const auto pieces = std::count_if(r.Body.begin(), r.Body.end(),
                                        [](const replay::Step& s) { return s.What == replay::Op::Piece; });
      if (pieces > 1000) {
        text = replay::Write(r);
        std::printf("type %d: seed %u, %ld pieces\n", type, seed, static_cast<long>(pieces));
      }
    }
    QFile file(
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("tournament-%1.replay.gz").arg(type)));
    if (!file.open(QIODevice::WriteOnly) || file.write(replay::Compress(text)) < 0) {
      std::fprintf(stderr, "make_bench_games: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
