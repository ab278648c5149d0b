// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/verify/FallCheck.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "session/FallInterval.h"
#include "settings/GameState.h"

namespace replay::verify {

std::uint32_t TournamentInterval(std::int64_t lines) {
  const int count = static_cast<int>(std::clamp<std::int64_t>(lines, 0, std::numeric_limits<int>::max()));
  // Tournament speed knows no speed shift, and its formula never fails.
  const std::uint32_t interval =
      ComputeFallInterval(GameState::TournamentSpeed, count, 0, 0).value_or(kSlowestFall);
  return std::clamp(interval, kFastestFall, kSlowestFall);
}

namespace {

using Time = std::int64_t;

// When the timer's next tick may come: [Earliest, Latest] around Centre;
// Centre is unknown when only a range is known (a new game's first step).
struct Due {
  Time Earliest = 0;
  Time Latest = 0;
  std::optional<Time> Centre;
  std::uint32_t Interval = 0;  // the period it counts, for the messages
  bool Resumed = false;        // the first tick after the fall went on again
  bool Fresh = false;          // a count begun while the fall was held: its whole period is its rest
};

class Checker {
 public:
  Checker(const Replay& replay, const FallTolerance& tolerance) : replay_(replay), tolerance_(tolerance) {}

  std::optional<Mismatch> Run() {
    for (const Step& s : replay_.Body) {
      if (!Visit(s)) return mismatch_;
    }
    at_ = nullptr;
    Settle();
    if (!mismatch_) CheckMissed(static_cast<Time>(replay_.Finish.Time), replay_.Finish.Line);
    if (!mismatch_) CheckRun(true);
    return mismatch_;
  }

 private:
  // The interval changes with the line count only: computed once for each.
  std::uint32_t Interval() {
    if (intervalLines_ != lines_) {
      intervalLines_ = lines_;
      interval_ = TournamentInterval(lines_);
    }
    return interval_;
  }

  std::uint32_t Allowance(std::uint32_t interval) const {
    return interval * tolerance_.StepPercent / 100 + tolerance_.StepMs;
  }

  // The timer counts `interval` afresh from t.
  void Restart(Time t, std::uint32_t interval) { Expect(t, t + interval, interval); }

  // From t on the timer's next tick is due at `at`, in periods of interval.
  void Expect(Time t, Time at, std::uint32_t interval) {
    period_ = interval;
    Due due;
    due.Centre = at;
    due.Earliest = at - Allowance(interval);
    due.Latest = at + Allowance(interval);
    due.Interval = interval;
    Start(t, due);
  }

  // The timer counts a period it had before, which the replay does not
  // know: a new game's.
  void RestartUnknown(Time t) {
    Due due;
    due.Earliest = t;
    due.Interval = Interval();
    due.Latest = t + due.Interval + Allowance(due.Interval) + tolerance_.ResumeMs;
    Start(t, due);
  }

  // A count that begins at t: while held, it is kept for the release.
  void Start(Time t, const Due& due) {
    if (held_) {
      heldAt_ = t;
      kept_ = due;
      kept_->Fresh = true;
    } else {
      due_ = due;
    }
  }

  void Fail(std::uint32_t line, QString what) {
    if (!mismatch_) mismatch_ = Mismatch{line, std::move(what)};
  }
  void Fail(QString what) { Fail(at_ ? at_->Line : replay_.Finish.Line, std::move(what)); }

  // The fall counts afresh as the window comes back (applied settings, a
  // release of a count begun while held): its next step may come late by
  // the window's repainting (not counted as a stray of the period).
  void Resumed() {
    if (due_) {
      due_->Latest += tolerance_.ResumeMs;
      due_->Resumed = true;
    }
  }

  // A fall step that has ended, at its last line. The timer set its interval
  // for the line count afterwards: a new interval begins a new period there;
  // the interval it had keeps the period that began with the step's tick,
  // and a step that outlasted it (a removal's pauses) is followed by a tick
  // at once.
  void Settle() {
    if (!fallEnded_) return;
    fallEnded_ = false;
    const std::uint32_t next = Interval();
    if (fallPeriod_ == next)
      Expect(fallEnd_, std::max(fallStart_ + next, fallEnd_), next);
    else
      Restart(fallEnd_, next);
  }

  void CheckMissed(Time t, std::uint32_t line) {
    if (!due_ || held_ || inDrop_ || t <= due_->Latest) return;
    Fail(line,
         QStringLiteral("the fall step due by %1 ms does not come (at %2 lines the piece falls every %3 ms)")
             .arg(due_->Latest)
             .arg(lines_)
             .arg(due_->Interval));
  }

  bool Visit(const Step& s) {
    at_ = &s;
    const Time t = static_cast<Time>(s.Time);
    // What the engine reports inside a fall step belongs to that step.
    const bool report = s.What == Op::Clock || s.What == Op::Piece || s.What == Op::Lines;
    if (s.What == Op::Lines) lines_ += s.A;
    if (report && fallEnded_) {
      fallEnd_ = t;
      return true;
    }
    Settle();
    CheckMissed(t, s.Line);
    if (mismatch_) return false;

    switch (s.What) {
      case Op::NewGame: RestartUnknown(t); break;
      case Op::Apply:
        Restart(t, 1);
        Resumed();
        break;
      case Op::Fall: Fall(t); break;
      case Op::Drop: Drop(s.Zero); break;
      case Op::Dropped: Dropped(t); break;
      case Op::Hold: Hold(t); break;
      case Op::Release: Release(t); break;
      case Op::Side:
      case Op::Rotate:
      case Op::Swap:
        if (held_)
          Fail(QStringLiteral("the piece moves while the fall is held (the game was paused or away)"));
        break;
      default: break;
    }
    return !mismatch_;
  }

  // A step of a keyboard drop: the timer is off until the drop is over.
  void Drop(bool landed) {
    if (held_ && !inDrop_) Fail(QStringLiteral("a keyboard drop begins while the fall is held"));
    inDrop_ = true;
    due_.reset();
    dropLanded_ = dropLanded_ || landed;
  }

  void Dropped(Time t) {
    if (!inDrop_) return Fail(QStringLiteral("a keyboard drop ends that never began"));
    inDrop_ = false;
    if (dropLanded_) period_ = 1;
    dropLanded_ = false;
    if (period_ == 0)
      RestartUnknown(t);
    else
      Restart(t, period_);
  }

  void Hold(Time t) {
    if (held_) return Fail(QStringLiteral("the fall is held twice"));
    held_ = true;
    heldAt_ = t;
    kept_ = due_;
    due_.reset();
  }

  void Release(Time t) {
    if (!held_) return Fail(QStringLiteral("the fall is released without being held"));
    held_ = false;
    if (kept_) {
      // The rest of the period, from the release on.
      Due due = *kept_;
      const Time shift = t - heldAt_;
      due.Earliest += shift;
      due.Latest += shift;
      if (due.Centre) *due.Centre += shift;
      due_ = due;
      // A count the hold interrupted goes on with its rest, strictly: after
      // a hold early in a period a whole period would fit otherwise. A count
      // begun while held has nothing else to go on with, and may wait for
      // the window.
      if (due.Fresh) Resumed();
    }
    kept_.reset();
  }

  void Fall(Time t) {
    if (held_) return Fail(QStringLiteral("a fall step comes while the fall is held"));
    if (inDrop_) return Fail(QStringLiteral("a fall step comes during a keyboard drop"));
    if (!due_) return Fail(QStringLiteral("a fall step comes before the game began"));
    const Due& due = *due_;
    if (t < due.Earliest)
      return Fail(QStringLiteral("a fall step comes %1 ms early (at %2 lines the piece falls every %3 ms)")
                      .arg(due.Centre.value_or(due.Earliest) - t)
                      .arg(lines_)
                      .arg(due.Interval));
    // Steps that come at once (after a landing, after the settings were
    // applied) say nothing of the period.
    if (due.Centre && due.Interval >= kFastestFall && !due.Resumed) {
      strays_.push_back({t - *due.Centre, due.Interval, at_->Line});
      CheckRun(false);
    }
    due_.reset();
    fallEnded_ = true;
    fallStart_ = t;
    fallEnd_ = t;
    fallPeriod_ = period_;
  }

  // The mean stray of the last RunLength steps (of all, at the end).
  void CheckRun(bool atEnd) {
    const auto length = static_cast<std::size_t>(std::max(1, tolerance_.RunLength));
    if (strays_.size() < length) return;
    if (!atEnd && strays_.size() % length != 0) return;
    const std::size_t first = strays_.size() - length;
    Time sum = 0;
    Time intervals = 0;
    for (std::size_t i = first; i < strays_.size(); ++i) {
      sum += strays_[i].By;
      intervals += strays_[i].Interval;
    }
    const auto n = static_cast<Time>(length);
    const Time bound = intervals * tolerance_.RunPercent / 100 / n + tolerance_.RunMs;
    const Time mean = sum / n;
    if (mean > bound || -mean > bound)
      Fail(strays_[first].Line,
           QStringLiteral(
               "from here on %1 fall steps come %2 ms %3 on average (every %4 ms, not %5): the replay "
               "runs %6 than the game")
               .arg(length)
               .arg(mean > 0 ? mean : -mean)
               .arg(mean > 0 ? QStringLiteral("late") : QStringLiteral("early"))
               .arg((intervals + sum) / n)
               .arg(intervals / n)
               .arg(mean > 0 ? QStringLiteral("slower") : QStringLiteral("faster")));
  }

  struct Stray {
    Time By;
    std::uint32_t Interval;
    std::uint32_t Line;
  };

  const Replay& replay_;
  FallTolerance tolerance_;
  const Step* at_ = nullptr;
  std::optional<Mismatch> mismatch_;
  std::int64_t lines_ = 0;
  std::int64_t intervalLines_ = -1;
  std::uint32_t interval_ = 0;
  std::optional<Due> due_;   // when the counting timer ticks next; none while off or held
  std::optional<Due> kept_;  // the count a hold keeps for its release
  Time heldAt_ = 0;
  std::uint32_t period_ = 0;  // the timer's interval; 0 while unknown
  bool held_ = false;
  bool inDrop_ = false;
  bool dropLanded_ = false;
  bool fallEnded_ = false;        // a fall step ran; its aftermath is being read
  Time fallStart_ = 0;            // its tick
  Time fallEnd_ = 0;              // its last line
  std::uint32_t fallPeriod_ = 0;  // the interval before it
  std::vector<Stray> strays_;
};

}  // namespace

std::optional<Mismatch> CheckFallTiming(const Replay& replay, const FallTolerance& tolerance) {
  return Checker(replay, tolerance).Run();
}

}  // namespace replay::verify
