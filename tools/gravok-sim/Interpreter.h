// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/Environment.h"
#include "engine/kit/CellPictures.h"

class GravokRoot;
enum class EventCode : std::int32_t;
namespace canvas {
class Canvas;
}

namespace sim {

class Arguments;

// Runs gravok-sim scripts: one command per line on one engine, results to
// `out`, the first error to `err`. Its engines read the script's `clock`,
// and their line-removal pause prints "pause" and returns at once.
class Interpreter {
 public:
  Interpreter(std::ostream& out, std::ostream& err);
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Runs the script to its end and returns 0, or stops at the first faulty
  // line with status 2. The engine and the clock carry over to a later Run,
  // which counts its lines from 1 again.
  int Run(std::istream& in);

  static constexpr int kExitOk = 0;
  static constexpr int kExitScriptError = 2;

 private:
  struct Command;
  static const Command* Find(const std::string& name);

  void Execute(const std::vector<std::string>& words);

  void DoEngine(const Arguments& args);
  void DoClock(const Arguments& args);
  void DoSrand(const Arguments& args);
  void DoRand(const Arguments& args);
  void DoDiagonal(const Arguments& args);
  void DoNewGame(const Arguments& args);
  void DoSpawn(const Arguments& args);
  void DoSide(const Arguments& args);
  void DoDown(const Arguments& args);
  void DoRotate(const Arguments& args);
  void DoRemove(const Arguments& args);
  void DoSet(const Arguments& args);
  void DoFill(const Arguments& args);
  void DoPlace(const Arguments& args);
  void DoShow(const Arguments& args);
  void DoCells(const Arguments& args);
  void DoWell(const Arguments& args);
  void DoOrigin(const Arguments& args);
  void DoBounds(const Arguments& args);
  void DoDirty(const Arguments& args);
  void DoSize(const Arguments& args);
  void DoAutoplay(const Arguments& args);

  // A new engine of that grid on a canvas of exactly its board, replacing
  // the previous one.
  void BuildEngine(engine::CellShape grid, int cols, int rows, int cellCount, int kinds);
  // Prints an event of an engine made without `quiet`.
  void PrintEvent(GravokRoot& sender, EventCode code, std::int32_t argument);
  void PrintShow();
  void PrintResult(int result);
  // Column C and row R name a cell of the hexagonal grid only when they
  // share their parity; the square grid takes every pair.
  void CheckCellParity(std::int64_t column, std::int64_t row, const char* what) const;

  std::ostream& out_;
  std::ostream& err_;
  std::uint32_t clock_ = 0;
  engine::Environment environment_;
  engine::CellShape grid_ = engine::CellShape::Square;
  // The pictures and the canvas outlive the engine that draws with them:
  // the engine is declared last, so it goes first.
  engine::kit::CellPictures pictures_;
  QImage canvasImage_;
  std::unique_ptr<canvas::Canvas> canvas_;
  std::unique_ptr<GravokRoot> engine_;
};

}  // namespace sim
