// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cup's storage as the cup grows: fills a database to a given size
// through the server's own storage code (once; a filled one is reused), then
// times what the server asks of it per request and per change.
//
//   cup-growth --database URL --results N --players M [benchmark options]
//
// The last player's results all score 1 in every game type, so that the
// rank asked for is the one furthest down the standings.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "cup/Storage.h"

namespace {

struct Settings {
  cup::DatabaseUrl url;
  std::int64_t results = 10000;
  std::int32_t players = 1000;
};

Settings gSettings;
std::unique_ptr<cup::Storage> gStorage;
// Numbers the benchmark's own new results, apart from the fill's and from
// those of earlier runs on the same cup.
std::int64_t gNextBlock = QDateTime::currentMSecsSinceEpoch() * 1000;

// A block no published address can have: the game's digits come in groups
// of 000 to 255, this one starts with 9.
QByteArray Block(std::int64_t n) { return "9" + QByteArray::number(n).rightJustified(83, '0'); }

cup::Submission Result(std::int64_t n, std::int32_t player, int gameType, int score) {
  cup::Submission s;
  s.playerNumber = player;
  s.gameType = gameType;
  s.score = score;
  s.playedSeconds = static_cast<std::int32_t>(1100000000 + n % 100000000);
  s.identityCode = 1;
  s.digits = Block(n);
  return s;
}

void Fill() {
  if (gStorage->PlayerCount() != 0) {
    const cup::Totals totals = gStorage->ReadTotals();
    std::fprintf(stderr, "using the cup already there: %lld players, %lld results\n",
                 static_cast<long long>(totals.players), static_cast<long long>(totals.results));
    return;
  }
  cup::CupContents contents;
  for (std::int32_t p = 1; p <= gSettings.players; ++p) {
    const QString name = QStringLiteral("Player %1").arg(p);
    contents.players.push_back({{p, name, 1700000000000 + p}, name.toCaseFolded()});
  }
  std::mt19937 random(26);
  std::normal_distribution<double> scores(9000, 4000);
  for (std::int64_t i = 0; i < gSettings.results; ++i) {
    const auto player = static_cast<std::int32_t>(1 + i % gSettings.players);
    const int type = static_cast<int>((i / gSettings.players) % 4);
    const int score =
        player == gSettings.players ? 1 : std::clamp(static_cast<int>(scores(random)), 1, 32767);
    contents.results.push_back({Result(i, player, type, score), 1700000000000 + i});
  }
  const auto started = QDateTime::currentMSecsSinceEpoch();
  gStorage->Import(contents);
  std::fprintf(stderr, "filled %lld results of %d players in %.1f s\n",
               static_cast<long long>(gSettings.results), gSettings.players,
               static_cast<double>(QDateTime::currentMSecsSinceEpoch() - started) / 1000.0);
}

// What the home page reads when it is rendered again.
void ReadHome() {
  for (int type = 0; type < 4; ++type) benchmark::DoNotOptimize(gStorage->Standings(type, 50));
  benchmark::DoNotOptimize(gStorage->Recent(15));
}

void BM_Standings(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gStorage->Standings(0, 50));
}
BENCHMARK(BM_Standings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StandingsJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gStorage->Standings(0, 1000));
}
BENCHMARK(BM_StandingsJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HomeRead(benchmark::State& state) {
  for (auto _ : state) ReadHome();
}
BENCHMARK(BM_HomeRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RankOfLastPlayer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gStorage->Rank(0, gSettings.players));
}
BENCHMARK(BM_RankOfLastPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The players and results the home page tells of, kept as results arrive.
void BM_Counts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(gStorage->ReadTotals());
}
BENCHMARK(BM_Counts)->Unit(benchmark::kMillisecond)->UseRealTime();

// One new result of a player somewhere in the middle, with its rank, as a
// submission asks.
void BM_Submission(benchmark::State& state) {
  std::mt19937 random(7);
  for (auto _ : state) {
    const auto player =
        static_cast<std::int32_t>(1 + random() % static_cast<unsigned>(gSettings.players - 1));
    const int score = static_cast<int>(1 + random() % 20000);
    const cup::Submission s = Result(gNextBlock++, player, 0, score);
    if (gStorage->Record(s, QDateTime::currentMSecsSinceEpoch()) != cup::RecordOutcome::Stored)
      state.SkipWithError("a result was not stored");
    benchmark::DoNotOptimize(gStorage->Rank(0, player));
  }
}
BENCHMARK(BM_Submission)->Unit(benchmark::kMillisecond)->UseRealTime();

// A change and the home page read again after it: the first read after a
// submission pays this.
void BM_ChangeThenHomeRead(benchmark::State& state) {
  std::mt19937 random(8);
  for (auto _ : state) {
    const auto player =
        static_cast<std::int32_t>(1 + random() % static_cast<unsigned>(gSettings.players - 1));
    const cup::Submission s = Result(gNextBlock++, player, 1, static_cast<int>(1 + random() % 20000));
    gStorage->Record(s, QDateTime::currentMSecsSinceEpoch());
    ReadHome();
  }
}
BENCHMARK(BM_ChangeThenHomeRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QString database;
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--database"))
      database = args[i + 1];
    else if (args[i] == QLatin1String("--results"))
      gSettings.results = args[i + 1].toLongLong();
    else if (args[i] == QLatin1String("--players"))
      gSettings.players = args[i + 1].toInt();
    else {
      std::fprintf(stderr, "usage: cup-growth --database URL --results N --players M [benchmark options]\n");
      return 2;
    }
  }
  QString error;
  const auto url = cup::ParseDatabaseUrl(database, &error);
  if (!url || gSettings.players < 2) {
    std::fprintf(stderr, "cup-growth: %s\n", url ? "at least 2 players" : qPrintable(error));
    return 2;
  }
  gSettings.url = *url;
  try {
    // Opening brings an older cup's schema up to date.
    const auto opening = QDateTime::currentMSecsSinceEpoch();
    gStorage = cup::Storage::Open(gSettings.url, qEnvironmentVariable("PGPASSWORD"));
    std::fprintf(stderr, "opened in %.1f s\n",
                 static_cast<double>(QDateTime::currentMSecsSinceEpoch() - opening) / 1000.0);
    Fill();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cup-growth: %s\n", e.what());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gStorage.reset();
  return 0;
}
