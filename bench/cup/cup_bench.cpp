// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the cup server's guards cost a request: the connection table's two
// steps (its request whole, its answer out), each under the table's lock,
// in a full table; and the key of a name, which a join computes and which
// every player's name needs when a cup's keys are made again.
#include <benchmark/benchmark.h>

#include <QString>
#include <mutex>
#include <vector>

#include "cup/ConnectionTable.h"
#include "cup/PlayerName.h"

namespace {

void BM_ConnectionTableRequest(benchmark::State& state) {
  cup::ConnectionRules rules;  // 512 connections
  cup::ConnectionTable table(rules);
  std::mutex mutex;
  const auto none = [](const cup::ConnectionTable::ToClose&) {};
  constexpr int kOpen = 448;  // the table's 512 less its spare
  std::vector<cup::ConnectionTable::Connection*> open;
  open.reserve(kOpen);
  for (int socket = 0; socket < kOpen; ++socket)
    open.push_back(table.Open(socket, QByteArray("192.0.2.") + QByteArray::number(socket % 200), 0, none));
  std::int64_t now = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    cup::ConnectionTable::Connection* c = open[next++ % open.size()];
    {
      const std::lock_guard lock(mutex);
      table.RequestWhole(c);
    }
    {
      const std::lock_guard lock(mutex);
      table.Answered(c, ++now);
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConnectionTableRequest);

void BM_NameKey(benchmark::State& state) {
  const QString names[] = {QStringLiteral("Maja Bee"), QStringLiteral("Wilhelmina Honeysuckle-Fairwood"),
                           QStringLiteral("\u871C\u8702\u306E\u5973\u738B"),
                           QStringLiteral("Bumble \U0001F41D")};
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cup::NameKey(names[next++ % 4]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameKey);

}  // namespace

BENCHMARK_MAIN();
