// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "engine/GameTypes.h"
#include "engine/kit/CellPictures.h"
#include "replay/Recorder.h"
#include "replay/Replay.h"

class GravokRoot;

// Runs a gravok-sim scenario as the driver does, printing what the driver
// prints, with every call and edit of the engine going through a replay
// recorder: one replay for each `engine` line. Where the transcript asks
// for the engine's state (show, cells, well), it notes the point in the
// replay, so that a re-play can print the same there.
class ScenarioRecorder {
 public:
  struct Checkpoint {
    std::size_t Steps;    // lines of the body recorded before it
    std::string Command;  // show, cells or well
  };
  struct Segment {
    replay::Replay Replay;
    std::vector<Checkpoint> Checkpoints;
    bool Quiet = false;
  };

  ScenarioRecorder();
  ~ScenarioRecorder();

  // Runs the script to its end or its first faulty line, from the rules'
  // state a new process starts with, as the driver does.
  void Run(const std::string& script);

  std::string Transcript() const { return out_.str(); }
  std::vector<Segment>& Segments() { return segments_; }

  // What the driver prints for show, cells and well of that engine.
  static std::string State(const GravokRoot& e, engine::CellShape grid, const std::string& command);

 private:
  void Execute(const std::vector<std::string>& words);
  void Build(engine::CellShape grid, int cols, int rows, int cellCount, int kinds, bool quiet);
  void Close();
  void Result(int r) { out_ << "result " << r << '\n'; }

  std::ostringstream out_;
  std::uint32_t clock_ = 0;
  engine::CellShape grid_ = engine::CellShape::Square;
  bool quiet_ = false;
  engine::kit::CellPictures pictures_;
  QImage image_;
  std::unique_ptr<canvas::Canvas> canvas_;
  replay::Recorder recorder_;
  std::unique_ptr<GravokRoot> engine_;
  std::vector<Segment> segments_;
};
