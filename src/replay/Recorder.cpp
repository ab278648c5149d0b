// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/Recorder.h"

#include <utility>

namespace replay {
namespace {

// Room for a long game from the start: a piece takes some twenty lines.
constexpr std::size_t kReserve = 16384;

}  // namespace

void Recorder::Begin(const Header& start, Clock clock) {
  if (recording_) Abandon();
  clock_ = std::move(clock);
  recording_.emplace();
  recording_->Start = start;
  recording_->Start.ClockStart = clock_();
  recording_->Body.reserve(kReserve);
  open_.clear();
  ++game_;
  last_ = 0;
  lastReading_ = recording_->Start.ClockStart;
  speed_.reset();
  shift_.reset();
  diagonal_.reset();
  dropMode_.reset();
}

std::uint64_t Recorder::Advance(std::uint32_t reading) {
  // Unsigned differences: a clock that wraps around 2^32 still counts on,
  // and ClockStart + Time always gives the reading back (modulo 2^32).
  last_ += static_cast<std::uint32_t>(reading - lastReading_);
  lastReading_ = reading;
  return last_;
}

std::uint64_t Recorder::Now() { return Advance(clock_()); }

std::size_t Recorder::Push(Op op, std::int32_t a, std::int32_t b, std::int32_t c) {
  Step s;
  s.What = op;
  s.A = a;
  s.B = b;
  s.C = c;
  s.Time = Now();
  recording_->Body.push_back(s);
  return recording_->Body.size() - 1;
}

void Recorder::Note(Op op, std::int32_t a, std::int32_t b, std::int32_t c) {
  if (recording_) Push(op, a, b, c);
}

void Recorder::NoteSetting(Op op, std::int32_t value) {
  if (!recording_) return;
  // What the replay says now: the last change, else the header's (which
  // may have been completed since Begin).
  const Header& h = recording_->Start;
  std::optional<std::int32_t>* changed = nullptr;
  std::int32_t start = 0;
  switch (op) {
    case Op::Speed: changed = &speed_, start = h.Speed; break;
    case Op::Shift: changed = &shift_, start = 0; break;
    case Op::Diagonal: changed = &diagonal_, start = h.Diagonal; break;
    case Op::DropMode: changed = &dropMode_, start = h.OneTouchDrop; break;
    default: return;
  }
  if (changed->value_or(start) == value) return;
  *changed = value;
  Push(op, value);
}

void Recorder::ClockRead(std::uint32_t reading) {
  if (!recording_) return;
  Step s;
  s.What = Op::Clock;
  s.Time = Advance(reading);
  recording_->Body.push_back(s);
}

void Recorder::Finish(std::int32_t score, std::int32_t lines) {
  if (!recording_) return;
  for (const std::size_t index : open_) {
    Step& call = recording_->Body[index];
    if (IsStepDown(call.What)) call.Zero = true;
  }
  End end;
  end.Over = true;
  end.Score = score;
  end.Lines = lines;
  end.Time = Now();
  Close(end);
}

void Recorder::Abandon() {
  if (!recording_) return;
  End end;
  end.Over = false;
  end.Time = Now();
  Close(end);
}

void Recorder::Close(End end) {
  recording_->Finish = end;
  recording_->Body.shrink_to_fit();
  finished_ = std::move(recording_);
  recording_.reset();
  open_.clear();
  ++game_;
}

}  // namespace replay
