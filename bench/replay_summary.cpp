// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures that matter for the cup's verification: re-playing a
// 1000-piece game on one core within 10 ms, and at least 200 verifications
// a second on two cores.
#include <cstdio>
#include <string>

#include "Summary.h"

namespace {

constexpr double kReplayGoalMs = 10;
constexpr double kVerificationsGoal = 200;  // a second, on two cores

void PrintReplayFigures(const bench::Results& results, std::ostream& out) {
  bool any = false;
  for (const char* type : {"2", "0"}) {
    const std::string name = std::string(type) == "2" ? "Classic gravok" : "Hex gravok";
    char line[200];
    if (const auto replay = results.Get(std::string("BM_ReplayGame/type:") + type)) {
      std::snprintf(line, sizeof line, "%-44s %7.2f ms   goal <= %.0f ms  %s\n", ("re-play, " + name).c_str(),
                    *replay / 1e6, kReplayGoalMs, *replay / 1e6 <= kReplayGoalMs ? "holds" : "FAILS");
      out << line;
      any = true;
    }
    // Two threads verifying at once, counted by the wall clock.
    if (const auto perSecond =
            results.Get(std::string("BM_VerifyGame/type:") + type + "/real_time/threads:2@per_s")) {
      std::snprintf(line, sizeof line, "%-44s %7.0f /s   goal >= %.0f /s %s\n",
                    ("verifications on two cores, " + name).c_str(), *perSecond, kVerificationsGoal,
                    *perSecond >= kVerificationsGoal ? "holds" : "FAILS");
      out << line;
      any = true;
    }
  }
  if (!any) out << "(run BM_ReplayGame and BM_VerifyGame to see the figures)\n";
}

const bench::Summary kReplayFigures(
    "replays of 1000-piece tournament games (CPU times, medians with repetitions)", PrintReplayFigures);

}  // namespace
