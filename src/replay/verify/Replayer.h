// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "canvas/Canvas.h"
#include "engine/Root.h"
#include "engine/RulesState.h"
#include "replay/Replay.h"

namespace replay::verify {

// Where a re-played game parts from its replay: the line (0 for a replay
// that was recorded, not read) and what the engine did instead.
struct Mismatch {
  std::uint32_t Line = 0;
  QString What;

  QString Text() const;  // "line 12: WHAT"
};

// Re-plays a replay with the game's own engine, headless: the engine draws
// nothing (no pictures, DrawEnabled off) and its line-removal pause returns
// at once. Every call is made as recorded and must give the recorded
// result; the engine reads its clock exactly where the replay has a reading
// and gets that reading; every piece it deals, and every removal, must be
// the one the replay names.
//
// The engine starts from the rules' state the header gives; the thread's
// own state is put back when the re-player goes, so that a verifier can run
// on any thread, beside others, without touching the game played there.
class Replayer {
 public:
  explicit Replayer(const Replay& replay);
  ~Replayer();
  Replayer(const Replayer&) = delete;
  Replayer& operator=(const Replayer&) = delete;

  // Told of every event of the engine as it happens (optional).
  std::function<void(EventCode code, std::int32_t argument)> OnEvent;
  // Told each time the engine is between calls again, with the index of the
  // last line re-played (optional): after a line of the body and whatever
  // its call took with it (clock readings, pieces, removals, a step in).
  std::function<void(std::size_t last)> AfterStep;

  // Re-plays the whole body; the first mismatch, or none. Runs once.
  std::optional<Mismatch> Run();

  const GravokRoot& Engine() const { return *engine_; }
  // The index of the line during which the engine's game ended, if it did.
  std::optional<std::size_t> GameOverAt() const { return gameOverAt_; }
  // The pieces dealt: every `piece` line matched.
  int Pieces() const { return pieces_; }

 private:
  void PlayNext();
  void PlayCall(std::size_t index);
  int Call(const Step& s);
  std::uint32_t ReadClock();
  void EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument);
  // The body's next line if it is of that op, taken; else fails with what.
  const Step* Take(Op op);
  void Fail(const Step* at, QString what);

  const Replay& replay_;
  engine::RulesStateScope threadRules_;  // first in, last out: put back after the engine goes
  QImage image_;                         // an empty canvas: nothing is drawn
  canvas::Canvas canvas_{image_};
  const QImage unseen_;  // the picture of removed lines: empty, never drawn
  std::unique_ptr<GravokRoot> engine_;
  std::size_t next_ = 0;
  bool constructing_ = true;
  std::optional<Mismatch> mismatch_;
  std::optional<std::size_t> gameOverAt_;
  std::size_t current_ = 0;  // the top-level line being re-played
  int pieces_ = 0;
};

}  // namespace replay::verify
