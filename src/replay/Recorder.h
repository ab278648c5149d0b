// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "replay/Replay.h"

namespace replay {

// Records one game at a time as it is played: its owner (the session) tells
// it what it asks of the engine and what happens around, and hands it the
// engine's clock readings. Recording costs one clock reading and one small
// entry per line; nothing is written out until someone asks for the text.
//
// All calls come from the thread that plays. Between games (before Begin,
// after the end) it records nothing, so its owner need not ask.
class Recorder {
 public:
  using Clock = std::function<std::uint32_t()>;

  // Starts a new game whose header is start (its ClockStart is read from
  // clock now), timed by clock: the clock the engine reads, so that every
  // reading is ClockStart plus its time. A game still being recorded is
  // abandoned first.
  void Begin(const Header& start, Clock clock);
  bool Recording() const { return recording_.has_value(); }
  // The header of the game being recorded, for what is known only once its
  // new game has begun. Recording() must hold.
  Header& Start() { return recording_->Start; }
  // The lines of the body recorded so far in this game.
  std::size_t StepCount() const { return recording_ ? recording_->Body.size() : 0; }

  // One call of the engine: its line, then what happens while it runs, then
  // its result (call's return value; 0 marks it refused or landed).
  template <typename Call>
  int Record(Op op, std::int32_t argument, Call call) {
    if (!recording_) return call();
    const std::size_t index = Push(op, argument);
    const std::uint64_t game = game_;
    open_.push_back(index);
    const int result = call();
    if (game_ == game && recording_) {
      open_.pop_back();
      recording_->Body[index].Zero = result == 0;
    }
    return result;
  }

  // A line with no call behind it, at the time now.
  void Note(Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0);
  // A setting's line, only when it differs from what the replay holds.
  void NoteSetting(Op op, std::int32_t value);
  // A reading of the engine's clock (the engine's Environment calls this).
  void ClockRead(std::uint32_t reading);

  // The game ended with that score and line count: the replay is finished.
  // Calls still running are step-downs that found the game over: they
  // return 0, and are marked so already.
  void Finish(std::int32_t score, std::int32_t lines);
  // The game was left unfinished: the replay is finished as abandoned.
  void Abandon();

  // The game that ended last, or null before the first.
  const Replay* Finished() const { return finished_ ? &*finished_ : nullptr; }

 private:
  std::size_t Push(Op op, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0);
  std::uint64_t Now();
  std::uint64_t Advance(std::uint32_t reading);
  void Close(End end);

  Clock clock_;
  std::optional<Replay> recording_;
  std::optional<Replay> finished_;
  std::vector<std::size_t> open_;  // the calls running, outermost first
  std::uint64_t game_ = 0;         // counts games, so a call outliving its game leaves the next alone
  std::uint64_t last_ = 0;         // the last line's time
  std::uint32_t lastReading_ = 0;  // the clock's reading at that time
  // The settings the body has changed, since the header's.
  std::optional<std::int32_t> speed_, shift_, diagonal_, dropMode_;
};

}  // namespace replay
