// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays of 1000-piece tournament games, played through the session by
// the tests' simulated player on injected time (bench/games/, made by
// tests/replay/make_bench_games): their size, the cost of recording them,
// re-playing them headless on one core and verifying them, on one core and
// on two at once.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <map>
#include <variant>

#include "replay/Compression.h"
#include "replay/Format.h"
#include "replay/Recorder.h"
#include "replay/verify/Replayer.h"
#include "replay/verify/Verify.h"

namespace {

struct Game {
  replay::Replay Replay;
  QByteArray Text;
  QByteArray Compressed;
};

constexpr int kClassicGravok = 2;
constexpr int kHexGravok = 0;

// The game of that type as the repository keeps it, gzip-compressed.
Game Load(int type) {
  QFile file(QStringLiteral(GRAVOK_BENCH_GAMES "/tournament-%1.replay.gz").arg(type));
  Game game;
  if (!file.open(QIODevice::ReadOnly)) return game;
  game.Compressed = file.readAll();
  auto read = replay::Read(game.Compressed);
  if (auto* r = std::get_if<replay::Replay>(&read)) game.Replay = std::move(*r);
  game.Text = replay::Write(game.Replay);
  return game;
}

// Both games, read once per run, before any benchmark's threads start.
const Game& GameOf(int type) {
  static const std::map<int, Game> games = {{kClassicGravok, Load(kClassicGravok)},
                                            {kHexGravok, Load(kHexGravok)}};
  return games.at(type);
}

void Describe(benchmark::State& state, const Game& game) {
  int pieces = 0;
  for (const replay::Step& s : game.Replay.Body) pieces += s.What == replay::Op::Piece ? 1 : 0;
  state.counters["pieces"] = pieces;
  state.counters["lines"] = static_cast<double>(game.Replay.Body.size());
  state.counters["text_KB"] = static_cast<double>(game.Text.size()) / 1024;
  state.counters["gzip_KB"] = static_cast<double>(game.Compressed.size()) / 1024;
}

// Skips the benchmark when its game is missing from bench/games.
bool Missing(benchmark::State& state, const Game& game) {
  if (!game.Replay.Body.empty()) return false;
  state.SkipWithError("the game is missing from bench/games (tests/replay/make_bench_games makes it)");
  return true;
}

// Inflating and reading the uploaded replay.
void BM_ReadGame(benchmark::State& state) {
  const Game& game = GameOf(static_cast<int>(state.range(0)));
  if (Missing(state, game)) return;
  for (auto _ : state) benchmark::DoNotOptimize(replay::Read(game.Compressed));
  Describe(state, game);
}

// The whole body re-played with the engine, headless, from the replay read.
void BM_ReplayGame(benchmark::State& state) {
  const Game& game = GameOf(static_cast<int>(state.range(0)));
  if (Missing(state, game)) return;
  for (auto _ : state) {
    replay::verify::Replayer replayer(game.Replay);
    if (replayer.Run()) {
      state.SkipWithError("the game does not re-play");
      return;
    }
    benchmark::DoNotOptimize(replayer.Engine().Score);
  }
  Describe(state, game);
}

// The cup's whole check of an uploaded replay: inflating, reading, the
// rules, the re-play and the fall's timing.
void BM_VerifyGame(benchmark::State& state) {
  const Game& game = GameOf(static_cast<int>(state.range(0)));
  if (Missing(state, game)) return;
  for (auto _ : state) {
    const replay::verify::Verdict v =
        replay::verify::Verify(game.Compressed, {static_cast<int>(state.range(0)), game.Replay.Finish.Score});
    if (!v.Verified) {
      state.SkipWithError(v.Reason.toUtf8().constData());
      return;
    }
    benchmark::DoNotOptimize(v.Identity);
  }
  // Summed over the threads: verifications a second on that many cores.
  state.counters["per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (state.thread_index() == 0) Describe(state, game);
}

// What the session does for the replay while the game is played: every line
// into the recorder as it happens, with a reading of the clock for each.
void BM_RecordGame(benchmark::State& state) {
  const Game& game = GameOf(static_cast<int>(state.range(0)));
  if (Missing(state, game)) return;
  std::uint32_t now = game.Replay.Start.ClockStart;
  for (auto _ : state) {
    replay::Recorder recorder;
    recorder.Begin(game.Replay.Start, [&now] { return now; });
    for (const replay::Step& s : game.Replay.Body) {
      now = static_cast<std::uint32_t>(game.Replay.Start.ClockStart + s.Time);
      if (s.What == replay::Op::Clock)
        recorder.ClockRead(now);
      else if (replay::IsCall(s.What))
        recorder.Record(s.What, s.A, [&s] { return s.Zero ? 0 : 1; });
      else
        recorder.Note(s.What, s.A, s.B, s.C);
    }
    recorder.Finish(game.Replay.Finish.Score, game.Replay.Finish.Lines);
    benchmark::DoNotOptimize(recorder.Finished());
  }
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(game.Replay.Body.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Describe(state, game);
}

// The finished game's text and its gzip stream, as whoever keeps or sends
// the replay makes them.
void BM_WriteGame(benchmark::State& state) {
  const Game& game = GameOf(static_cast<int>(state.range(0)));
  if (Missing(state, game)) return;
  for (auto _ : state) benchmark::DoNotOptimize(replay::Compress(replay::Write(game.Replay)));
  Describe(state, game);
}

void Types(benchmark::internal::Benchmark* b) {
  b->ArgName("type");
  b->Arg(kClassicGravok)->Arg(kHexGravok);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadGame)->Apply(Types);
BENCHMARK(BM_ReplayGame)->Apply(Types);
BENCHMARK(BM_VerifyGame)->Apply(Types);
// Two verifications at once, each on a thread of its own: the cup's
// throughput on two cores (items_per_second, from the wall clock).
BENCHMARK(BM_VerifyGame)->Apply(Types)->Threads(2)->UseRealTime();
BENCHMARK(BM_RecordGame)->Apply(Types);
BENCHMARK(BM_WriteGame)->Apply(Types);

}  // namespace
