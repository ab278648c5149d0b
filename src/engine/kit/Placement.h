// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <memory>

#include "canvas/Canvas.h"
#include "engine/GameTypes.h"

class GravokRoot;

namespace engine::kit {

// Where to put the falling piece: turn it Turns times (Rotate(1) each), then
// steer its reference cell toward Column one step at a time (MoveSideways of
// +1 or -1, until it is there or a step is refused), then drop it.
struct Placement {
  int Turns = 0;
  int Column = 0;
};

// A decent player for tests and benchmarks that need long games: it tries
// every placement on a scratch engine of the well's grid (headless) and
// takes the one whose well scores best (Score: a low landing, lines
// removed, few holes, wells and changes between filled and empty).
// Deterministic; the thread's rules state (the random sequence, the zigzag
// phase) is left as it was.
class Planner {
 public:
  Planner(CellShape grid, int cols, int rows, int cellCount, int kindCount);
  ~Planner();
  Planner(const Planner&) = delete;
  Planner& operator=(const Planner&) = delete;

  // The best placement for the well's falling piece, as it stands now.
  Placement Best(const GravokRoot& well);

 private:
  double Try(const GravokRoot& well, const Placement& placement);
  double Score(double landingHeight, int removed) const;

  CellShape grid_;
  QImage image_;
  canvas::Canvas canvas_{image_};
  std::unique_ptr<GravokRoot> scratch_;
};

}  // namespace engine::kit
