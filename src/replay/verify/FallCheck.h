// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "replay/Replay.h"
#include "replay/verify/Replayer.h"

namespace replay::verify {

// How far the fall steps may stray from the fall timer of tournament speed.
// The session's timer is a coarse one: it may tick up to 5 % of its interval
// early or late, and the window's event loop adds a little. A single step
// may stray by that much; over a run of steps the strays must average out,
// as a timer's do, so that a replay played slower or faster than the game
// fails even where the interval is short.
struct FallTolerance {
  std::uint32_t StepPercent = 5;  // of the interval, either way
  std::uint32_t StepMs = 30;      // plus this
  int RunLength = 50;             // steps whose mean stray is checked
  std::uint32_t RunPercent = 2;   // the mean's bound: of the mean interval
  std::uint32_t RunMs = 8;        // plus this
  // The first step of a count begun as the window comes back (applied
  // settings, a new game, a release of a count begun while held) may come
  // this much later still: the window repaints its well before the timer's
  // tick gets its turn. A count that a hold interrupted gets no more than
  // StepPercent and StepMs: a whole period after the release would fit.
  std::uint32_t ResumeMs = 250;
};

// Checks the fall steps of a replay played at tournament speed against the
// session's fall timer. The replay must have re-played without a mismatch
// (its results, removals and pieces are then the engine's). The timer:
// - its interval is the session's for tournament speed at the line count
//   (session/FallInterval.cpp), clamped to the timer's limits;
// - a period runs to its end unless the timer is really changed: after a
//   fall step that leaves the interval as it was, the next tick comes a
//   period after the step's own (at once, if the step's removal outlasted
//   the period); one that changes it begins a new period at the step's end;
// - it counts afresh after a keyboard drop ("dropped", from 1 ms when the
//   piece landed) and after the settings were applied ("apply", from 1 ms);
//   a new game finds it running with a period the replay does not know, so
//   the first step may come at once or up to a whole interval later;
// - while held ("hold" to "release") it does not count, and goes on after
//   the release with the rest of its period;
// - during a keyboard drop it is off.
// While the fall is held nothing but the steps of a drop already running
// may come: no move, no turn, no new drop.
std::optional<Mismatch> CheckFallTiming(const Replay& replay, const FallTolerance& tolerance = {});

// The fall timer's interval at tournament speed after that many lines.
std::uint32_t TournamentInterval(std::int64_t lines);

}  // namespace replay::verify
