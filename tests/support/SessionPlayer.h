// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "canvas/Canvas.h"
#include "engine/Environment.h"
#include "engine/kit/CellPictures.h"
#include "engine/kit/Placement.h"
#include "platform/KeyState.h"
#include "platform/Seams.h"
#include "replay/Replay.h"
#include "session/GameSession.h"

namespace testkit {

// What is played: the settings a player would choose.
struct Settings {
  int GameType = 0;
  bool Tournament = true;
  int Size = 1;   // training only
  int Speed = 6;  // training only
  bool Diagonal = true;
  bool DropDown = false;  // "One touch drop down"
};

// How the player plays: its pace and its interruptions, all in
// milliseconds of the injected clock, from dice of its own (seeded).
struct Habits {
  std::uint32_t Seed = 1;
  std::uint32_t ThinkMin = 150, ThinkMax = 400;  // before the first key of a piece
  std::uint32_t KeyMin = 60, KeyMax = 140;       // between two keys
  // The fall timer's ticks stray as a coarse timer's do: up to this share of
  // the interval either way, plus up to LateMax late.
  std::uint32_t TickPercent = 2, LateMax = 3;
  std::uint32_t DropLateMax = 1;  // a keyboard drop's 50 ms waits end up to this late
  int CautiousEvery = 0;          // every Nth piece goes down by Down presses (0: never)
  int PauseEvery = 0;             // a pause (End, then End again) every Nth piece
  std::uint32_t PauseMs = 4000;
  int AwayEvery = 0;  // the window inactive for a while every Nth piece
  std::uint32_t AwayMs = 2500;
  std::uint32_t BackMs = 800;  // back from a pause or away, a look at the well before the next key
  int F12Every = 0;            // F12 held through every Nth removal
  std::uint32_t F12Ms = 700;
  int SwapEvery = 0;  // Escape (training's swap) on every Nth piece
  // A game whose fall timer is not the game's, for the cup's tests: its
  // period at this share (percent) of the game's, or, after a hold, a whole
  // period again instead of the rest of it (as the timer did before it kept
  // the rest).
  int FallPercent = 100;
  bool ResumeWholePeriod = false;
};

// Plays games through a real GameSession, as a player at the window would,
// on injected time (the clock and the waits are seams it holds for its
// lifetime; the held keys are its own): key presses and releases, the fall
// timer's ticks when they are due, pause, focus loss, F12 held through
// removals. The session's engines draw with plain pictures, as the game's
// do. It places the pieces with engine::kit::Planner, so its games last.
//
// The fall timer is the session's own: the player moves the clock on to its
// next tick (straying as a coarse timer's does) and ticks it.
class SessionPlayer : private GameSession::View, private GameSession::Dialogs {
 public:
  SessionPlayer(const Settings& settings, const Habits& habits);
  ~SessionPlayer() override;
  SessionPlayer(const SessionPlayer&) = delete;
  SessionPlayer& operator=(const SessionPlayer&) = delete;

  // Plays a game: `pieces` pieces placed as well as it can, then every piece
  // dropped at once until the game is over (unless it ended before). The
  // replay the session recorded.
  replay::Replay Play(int pieces);

  GameSession& Session() { return *session_; }
  int Removals() const { return removals_; }
  int F12Holds() const { return f12Holds_; }

 private:
  // The keys the player holds, F12 through some removals.
  class Keys final : public platform::HeldKeys {
   public:
    explicit Keys(SessionPlayer& player) : player_(player) {}
    bool IsDown(platform::Key key) const override;
    void Wait(std::chrono::milliseconds time) override;

   private:
    SessionPlayer& player_;
  };

  // ---- View and Dialogs ----
  void Report(GameSession::Change change) override;
  void PlaySound(const QString&, bool) override {}
  bool IsWindowActive() const override { return active_; }
  bool HasKeyboardFocus() const override { return active_; }
  void TellGameOver() override {}
  void OfferToSaveScore(int) override {}

  std::uint32_t Roll(std::uint32_t lo, std::uint32_t hi);
  std::uint32_t Ticks() const { return clockBase_ + static_cast<std::uint32_t>(now_); }
  bool F12Down();
  // Lets the time run on to t, the fall ticking when it is due.
  void RunUntil(std::uint64_t t);
  void SyncTimers();
  void Press(int key);
  void PressEnd();
  void PlacePiece(bool well);
  // The pause and the absence of the habits, while the piece is falling.
  void Interrupt(int piece);

  Settings settings_;
  Habits habits_;
  std::uint32_t dice_;
  std::uint64_t now_ = 0;
  std::uint32_t clockBase_ = 0;
  std::optional<std::int64_t> stray_;  // of the fall timer's coming tick
  bool active_ = true;
  int newPieces_ = 0;
  int removals_ = 0;
  int f12Holds_ = 0;
  std::optional<std::uint64_t> f12Until_;
  QSet<int> held_;

  QTemporaryDir dir_;
  platform::ScopedSeams seams_;
  Keys keys_{*this};
  engine::Environment environment_;
  engine::kit::CellPictures hexPictures_, squarePictures_;
  QImage image_;
  canvas::Canvas canvas_{image_};
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<engine::kit::Planner> planner_;
};

}  // namespace testkit
