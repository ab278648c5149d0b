// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's costs on an off-screen image with generated cell pictures,
// the line-removal pause switched off: single moves, a full redraw, a
// four-line removal, and autoplay throughput, on Small and Large wells.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdint>
#include <memory>

#include "canvas/Canvas.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "engine/Root.h"
#include "engine/kit/Autoplay.h"
#include "engine/kit/CellPictures.h"
#include "platform/Clock.h"

namespace {

using engine::CellShape;

enum class WellSize { Small, Large };

// The system clock, and no wait before full lines go.
const engine::Environment kNoPause{.Clock = platform::TickCount, .Pause = {}};

// The four-cell game of the grid on a well of that size.
engine::WellSpec SpecOf(CellShape grid, WellSize size, const engine::kit::CellPictures& pictures) {
  const engine::GameTypeSetup& type = engine::kGameTypes[grid == CellShape::Hexagonal ? 0 : 2];
  const engine::WellSize well = engine::WellSizeOf(grid, size == WellSize::Small ? 0 : 2);
  return {grid,           well.Cols,      well.Rows,
          type.CellCount, type.KindCount, {&pictures.Filled, &pictures.Empty, &pictures.Deleted}};
}

// An engine of the four-cell game with a running game, drawn once, with no
// event handler unless a test adds one.
struct Well {
  Well(CellShape grid, WellSize size)
      : Pictures(engine::kit::CellPictures::For(grid)),
        Spec(SpecOf(grid, size, Pictures)),
        Image(engine::kit::BoardSize(grid, Spec.Cols, Spec.Rows), QImage::Format_ARGB32_Premultiplied),
        Canvas(Image) {
    Image.fill(engine::kit::kCanvasColour);
    Engine = engine::MakeEngine(kNoPause, Canvas, Spec);
    Engine->Diagonal = false;  // side steps go back and forth on one line
    Engine->NewGame();
    // A vertical line in the hexagonal grid, a T in the square one, high in
    // the well but wholly inside it, so every cell is drawn.
    const bool hex = grid == CellShape::Hexagonal;
    Engine->SpawnPiece(hex ? 0 : 1);
    Engine->PieceX = hex ? 4 : 3;
    Engine->PieceY = hex ? 8 : 4;
    Engine->DrawWell();
    Engine->DrawPiece();
    Engine->DirtyRect = canvas::Rect{};
  }

  // Fills the four lowest lines: the bottom row of the square grid, or the
  // bottom cell of every hexagonal column, and the three above them.
  void FillBottomLines() {
    const bool square = Spec.Grid == CellShape::Square;
    for (int c = 0; c < Spec.Cols; ++c) {
      const int bottom = square ? Spec.Rows - 1 : Spec.Rows - 1 - c % 2;
      const int step = square ? 1 : 2;
      for (int i = 0; i < 4; ++i) Engine->Cells[c][bottom - i * step] = 1;
    }
  }

  engine::kit::CellPictures Pictures;
  engine::WellSpec Spec;
  QImage Image;
  canvas::Canvas Canvas;
  std::unique_ptr<GravokRoot> Engine;
};

// Moves before timing starts, so the first benchmark of a run is not
// charged with the process warming up (caches, lazy set-up in Qt's painter).
constexpr int kWarmUpMoves = 1000;

void ReportRefusals(benchmark::State& state, std::int64_t refused) {
  if (refused > 0) state.SkipWithError("a move was refused: the well is not set up as intended");
}

// One sideways step per iteration, alternately right and left.
void BM_MoveSideways(benchmark::State& state, CellShape grid, WellSize size) {
  Well well(grid, size);
  int dx = 1;
  std::int64_t refused = 0;
  for (int i = 0; i < kWarmUpMoves; ++i, dx = -dx) well.Engine->MoveSideways(dx);
  for (auto _ : state) {
    if (well.Engine->MoveSideways(dx) == 0) ++refused;
    dx = -dx;
    well.Engine->DirtyRect = canvas::Rect{};
  }
  ReportRefusals(state, refused);
}

// One row down and back up, one move per iteration.
void BM_MoveDown(benchmark::State& state, CellShape grid, WellSize size) {
  Well well(grid, size);
  int n = 1;
  std::int64_t refused = 0;
  for (int i = 0; i < kWarmUpMoves; ++i, n = -n) well.Engine->MoveDown(n);
  for (auto _ : state) {
    if (well.Engine->MoveDown(n) == 0) ++refused;
    n = -n;
    well.Engine->DirtyRect = canvas::Rect{};
  }
  ReportRefusals(state, refused);
}

void BM_DrawWell(benchmark::State& state, CellShape grid, WellSize size) {
  Well well(grid, size);
  for (auto _ : state) {
    well.Engine->DrawWell();
    well.Engine->DirtyRect = canvas::Rect{};
  }
}

// Four full lines at the bottom, removed as a landing does, with a handler
// set (so every step redraws) but no pause. Filling the lines is a few
// dozen stores, small against the removal.
void BM_RemoveFourLines(benchmark::State& state, CellShape grid, WellSize size) {
  Well well(grid, size);
  well.Engine->OnEvent = [](GravokRoot& sender, EventCode, std::int32_t) {
    sender.DirtyRect = canvas::Rect{};
  };
  std::int64_t wrong = 0;
  for (auto _ : state) {
    well.FillBottomLines();
    if (well.Engine->RemoveLines() != 4) ++wrong;
  }
  if (wrong > 0) state.SkipWithError("a removal did not take exactly four lines");
}

// Whole pieces played by the engine kit's autoplay policy on a quiet engine
// (drawing on, no events, no pauses); a game that ends starts anew. The clock
// moves 17 ms a piece, as the headless driver's autoplay moves it.
void BM_Autoplay(benchmark::State& state, CellShape grid, WellSize size) {
  constexpr int kPiecesPerIteration = 20;
  constexpr std::uint32_t kTick = 17;
  const engine::kit::CellPictures pictures = engine::kit::CellPictures::For(grid);
  const engine::WellSpec spec = SpecOf(grid, size, pictures);
  QImage image(engine::kit::BoardSize(grid, spec.Cols, spec.Rows), QImage::Format_ARGB32_Premultiplied);
  image.fill(engine::kit::kCanvasColour);
  canvas::Canvas canvas(image);
  std::uint32_t clock = 0;
  const engine::Environment scripted{.Clock = [&clock] { return clock; }, .Pause = {}};
  std::unique_ptr<GravokRoot> engine = engine::MakeEngine(scripted, canvas, spec);
  engine->NewGame();
  std::int64_t piece = 0;
  for (auto _ : state) {
    for (int i = 0; i < kPiecesPerIteration; ++i, ++piece) {
      clock += kTick;
      engine::kit::AutoplayPiece(*engine, grid, piece);
    }
  }
  state.counters["pieces/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kPiecesPerIteration, benchmark::Counter::kIsRate);
}

#define GRAVOK_BENCH_WELLS(fn, unit)                                                   \
  BENCHMARK_CAPTURE(fn, HexSmall, CellShape::Hexagonal, WellSize::Small)->Unit(unit);  \
  BENCHMARK_CAPTURE(fn, HexLarge, CellShape::Hexagonal, WellSize::Large)->Unit(unit);  \
  BENCHMARK_CAPTURE(fn, ClassicSmall, CellShape::Square, WellSize::Small)->Unit(unit); \
  BENCHMARK_CAPTURE(fn, ClassicLarge, CellShape::Square, WellSize::Large)->Unit(unit)

GRAVOK_BENCH_WELLS(BM_MoveSideways, benchmark::kMicrosecond);
GRAVOK_BENCH_WELLS(BM_MoveDown, benchmark::kMicrosecond);
GRAVOK_BENCH_WELLS(BM_DrawWell, benchmark::kMicrosecond);
GRAVOK_BENCH_WELLS(BM_RemoveFourLines, benchmark::kMicrosecond);
GRAVOK_BENCH_WELLS(BM_Autoplay, benchmark::kMillisecond);

}  // namespace
