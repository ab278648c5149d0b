// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data's costs on real files in a temporary folder: loading and saving a
// score file of 10,000 records, sorting a list of that size, and one load of
// the settings record.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "scores/FinishedGame.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSort.h"
#include "settings/GameState.h"

namespace {

// ManyRecords makes exactly this many, 2,500 to each of the four game types; the item rates and
// the check after loading rely on it.
constexpr int kRecords = 10000;

// Every field is derived from the index, so each call builds the same lists. 7919 and 30000 share
// no factor, so no score repeats within 10,000 records: index 4 gives 1 + 31676 % 30000 = 1677.
// Dates rise by 3607 s a record.
scores::ScoreLists ManyRecords() {
  scores::ScoreLists lists;
  const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
  for (int i = 0; i < kRecords; ++i) {
    const int type = i % 4;
    // 3 and 4 share no factor, so every list mixes both kinds: type 0 has tournament records at 0,
    // 12, 24 and plain ones at 4, 8, 16.
    const bool tournament = i % 3 == 0;
    lists[static_cast<std::size_t>(type)]
        << scores::BuildScoreRecord(
               {.GameType = type,
                .Score = 1 + (i * 7919) % 30000,
                .Tournament = tournament,
                .Info = tournament ? QString() : QStringLiteral("Size=Standard, Speed=Medium"),
                .Name = QStringLiteral("Player %1").arg(i % 97)},
               start.addSecs(static_cast<qint64>(i) * 3607))
               .Bytes();
  }
  return lists;
}

void BM_ScoreFileSave(benchmark::State& state) {
  // Removed with its contents when the function returns, so each run of the benchmark starts in an
  // empty folder.
  QTemporaryDir dir;
  const QString path = dir.filePath("score.dat");
  const scores::ScoreLists lists = ManyRecords();
  for (auto _ : state) {
    if (scores::SaveToFile(path, lists) != scores::SaveStatus::Saved) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ScoreFileSave)->Unit(benchmark::kMillisecond);

void BM_ScoreFileLoad(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("score.dat");
  scores::SaveToFile(path, ManyRecords());
  scores::ScoreLists lists;
  for (auto _ : state) {
    scores::LoadFromFile(path, lists);
    benchmark::DoNotOptimize(lists);
  }
  // An exact match, so records left over from an earlier pass into the same lists would fail it
  // too.
  if (lists[0].size() + lists[1].size() + lists[2].size() + lists[3].size() != kRecords)
    state.SkipWithError("records were lost");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ScoreFileLoad)->Unit(benchmark::kMillisecond);

// The score window sorts the shown list before every display.
void BM_SortList(benchmark::State& state) {
  scores::ScoreList all;
  for (const scores::ScoreList& list : ManyRecords()) all << list;
  for (auto _ : state) {
    // Sorting works in place, so each pass needs a fresh unsorted copy; its cost is part of the
    // time.
    scores::ScoreList list = all;
    // With 97 names for 10,000 records, about 103 share each name, so the name alone can't settle
    // the order.
    scores::SortList(list, {scores::TSortMode::smNameAsc, scores::TSortMode::smScoreTypeDesc,
                            scores::TSortMode::smScoreDesc, scores::TSortMode::smDateDesc});
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SortList)->Unit(benchmark::kMillisecond);

void BM_SettingsLoad(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("gravok.ini");
  GameState written(path);
  written.Save(path);
  for (int type = 0; type < 4; ++type) {
    written.SetGameType(type);
    written.Save(path);
  }
  QFile names(path);
  names.open(QIODevice::Append);
  names.write("[Names]\nAlice=\nBob=\nCarol=\n[StartUp]\nDoNotShow=1\n");
  // Closing flushes the appended lines to disk before the first timed load.
  names.close();
  GameState state_;
  for (auto _ : state) {
    state_.Load(path);
    benchmark::DoNotOptimize(state_);
  }
}
BENCHMARK(BM_SettingsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
