// Runs the benchmarks like BENCHMARK_MAIN, collecting each one's time so the
// registered summaries can print ratios between them at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <iostream>

#include "Summary.h"

namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  CollectingReporter(bench::Results& results, OutputOptions options)
      : ConsoleReporter(options), results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      if (run.error_occurred) continue;
      // CPU time: on a shared machine the wall clock also counts the time
      // the process waited for a core. It is in the run's own unit; bring it
      // to nanoseconds.
      const double ns = run.GetAdjustedCPUTime() * 1e9 /
                        benchmark::GetTimeUnitMultiplier(run.time_unit);
      results_.Record(run.run_name.str(), ns, median);
    }
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  bench::Results& results_;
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

}  // namespace

int main(int argc, char** argv) {
  const auto options = ConsoleOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::Results results;
  CollectingReporter reporter(results, options);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench::PrintSummaries(results, std::cout);
  return 0;
}
