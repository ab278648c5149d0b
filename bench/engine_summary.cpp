// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two figures that matter for the engine's drawing: a move costs the
// same on a Large well as on a Small one (drawing is incremental), and far
// less than redrawing the whole well.
#include <cstdio>
#include <string>

#include "Summary.h"

namespace {

constexpr double kSameCostTolerance = 0.10;      // Large / Small within 1 +- this
constexpr double kMoveShareOfRedraw = 1.0 / 20;  // move / DrawWell below this

const char* const kGrids[] = {"Hex", "Classic"};
const char* const kMoves[] = {"BM_MoveSideways", "BM_MoveDown"};

std::string Line(const char* label, double ratio, const char* goal, bool holds) {
  char text[160];
  std::snprintf(text, sizeof text, "%-44s %7.3f   goal %-10s %s\n", label, ratio, goal,
                holds ? "holds" : "FAILS");
  return text;
}

void PrintEngineRatios(const bench::Results& results, std::ostream& out) {
  bool any = false;
  for (const char* grid : kGrids) {
    for (const char* move : kMoves) {
      auto small = results.Get(std::string(move) + "/" + grid + "Small");
      auto large = results.Get(std::string(move) + "/" + grid + "Large");
      if (small && large && *small > 0) {
        const double ratio = *large / *small;
        const std::string label = std::string(move + 3) + " " + grid + " Large / Small";
        out << Line(label.c_str(), ratio, "0.90..1.10",
                    ratio >= 1 - kSameCostTolerance && ratio <= 1 + kSameCostTolerance);
        any = true;
      }
      for (const char* size : {"Small", "Large"}) {
        auto moveTime = results.Get(std::string(move) + "/" + grid + size);
        auto redraw = results.Get(std::string("BM_DrawWell/") + grid + size);
        if (moveTime && redraw && *redraw > 0) {
          const double ratio = *moveTime / *redraw;
          const std::string label = std::string(move + 3) + " " + grid + size + " / DrawWell";
          out << Line(label.c_str(), ratio, "< 0.050", ratio < kMoveShareOfRedraw);
          any = true;
        }
      }
    }
  }
  if (!any) out << "(run the move and DrawWell benchmarks to see the ratios)\n";
}

const bench::Summary kEngineRatios("engine: cost ratios of CPU times (medians with repetitions)",
                                   PrintEngineRatios);

}  // namespace
