// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace bench {

// CPU time per iteration in nanoseconds of each benchmark that ran, by its
// name ("BM_DrawWell/HexSmall"), and the value of each of its counters, by
// its name and the counter's ("BM_VerifyGame/type:2@per_s"): the median when
// repetitions were asked for, else the single run.
class Results {
 public:
  void Record(const std::string& name, double nanoseconds, bool isMedian);
  std::optional<double> Get(const std::string& name) const;

 private:
  struct Entry {
    double Nanoseconds;
    bool IsMedian;
  };
  std::map<std::string, Entry> entries_;
};

// A block of lines printed after all benchmarks ran, e.g. ratios that must
// hold. Register one with a static Summary object.
using SummaryFunction = std::function<void(const Results&, std::ostream&)>;

struct Summary {
  Summary(std::string title, SummaryFunction print);
};

void PrintSummaries(const Results& results, std::ostream& out);

}  // namespace bench
