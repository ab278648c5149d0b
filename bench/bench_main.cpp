// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks like BENCHMARK_MAIN, collecting each one's time so the
// registered summaries can print ratios between them at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>
#include <tuple>
#include <vector>

#include "Summary.h"

namespace {

// Collects each benchmark's time for the summaries and holds the table back
// until all ran: with shuffled repetitions the runs arrive in random order,
// and the table is printed in the order the benchmarks were declared.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  CollectingReporter(bench::Results& results, OutputOptions options)
      : ConsoleReporter(options), results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      held_.push_back(run);
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      if (run.error_occurred) continue;
      // CPU time: on a shared machine the wall clock also counts the time
      // the process waited for a core. It is in the run's own unit; bring it
      // to nanoseconds.
      const double ns = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      results_.Record(run.run_name.str(), ns, median);
      // Counters as entries of their own: "BM_X/arg@counter".
      for (const auto& [key, counter] : run.counters)
        results_.Record(run.run_name.str() + "@" + key, counter.value, median);
    }
  }

  void Finalize() override {
    std::stable_sort(held_.begin(), held_.end(), [](const Run& a, const Run& b) {
      return std::tie(a.family_index, a.per_family_instance_index) <
             std::tie(b.family_index, b.per_family_instance_index);
    });
    if (!held_.empty()) ConsoleReporter::ReportRuns(held_);
    ConsoleReporter::Finalize();
  }

 private:
  bench::Results& results_;
  std::vector<Run> held_;
};

// Colour only on a terminal and unless --benchmark_color=false (or no, 0)
// asks otherwise: the library applies that flag to its own reporter only.
benchmark::ConsoleReporter::OutputOptions ConsoleOptions(int argc, char** argv) {
  bool colour = isatty(STDOUT_FILENO) != 0;
  for (int i = 1; i < argc; ++i)
    for (const char* off : {"--benchmark_color=false", "--benchmark_color=no", "--benchmark_color=0"})
      if (std::strcmp(argv[i], off) == 0) colour = false;
  return colour ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

// The ratios compare benchmarks that run minutes apart; on a shared machine
// the load changes in between. Unless the command line decides, repetitions
// of all benchmarks are shuffled together, so each median samples the same
// conditions.
std::vector<char*> WithInterleaving(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  bool given = false;
  for (int i = 1; i < argc; ++i)
    given = given || std::string_view(argv[i]).starts_with("--benchmark_enable_random_interleaving");
  if (!given) args.push_back(interleave);
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ConsoleOptions(argc, argv);
  std::vector<char*> args = WithInterleaving(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::Results results;
  CollectingReporter reporter(results, options);
  std::cerr << "The table follows once every benchmark has run.\n";
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintSummaries(results, std::cout);
  return 0;
}
