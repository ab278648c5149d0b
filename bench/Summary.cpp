// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include <utility>
#include <vector>

namespace bench {

namespace {

// Keeps one time per benchmark name and hands the results to each registered block in turn. Static
// Summary objects in other source files add to this list during start-up, so it lives inside a
// function: the first caller builds it, whatever order those files are initialized in.
std::vector<std::pair<std::string, SummaryFunction>>& Registry() {
  static std::vector<std::pair<std::string, SummaryFunction>> summaries;
  return summaries;
}

}  // namespace

void Results::Record(const std::string& name, double nanoseconds, bool isMedian) {
  auto it = entries_.find(name);
  // A median outranks single runs of the same benchmark.
  if (it != entries_.end() && it->second.IsMedian && !isMedian) return;
  // Otherwise the newest time wins: a median replaces single runs and earlier medians.
  entries_[name] = Entry{nanoseconds, isMedian};
}

std::optional<double> Results::Get(const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second.Nanoseconds;
}

Summary::Summary(std::string title, SummaryFunction print) {
  Registry().emplace_back(std::move(title), std::move(print));
}

void PrintSummaries(const Results& results, std::ostream& out) {
  for (const auto& [title, print] : Registry()) {
    out << "\n== " << title << " ==\n";
    print(results, out);
  }
}

}  // namespace bench
