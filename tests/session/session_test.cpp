// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game session without a window: keys in, engine state and the session's
// reports out. Time, held keys and the drop's waits are scripted.

#include "session/GameSession.h"

#include <gtest/gtest.h>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "canvas/Canvas.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "engine/kit/Placement.h"
#include "files/IniFile.h"
#include "platform/Clock.h"
#include "platform/Seams.h"
#include "replay/verify/Replayer.h"
#include "session/Keys.h"
#include "support/ScriptedKeys.h"

namespace {

using Change = GameSession::Change;

struct Settings {
  int gameType = 0;
  bool tournament = true;
  int size = 1;
  int speed = 6;
  bool dropDown = false;
  bool soundOn = false;
};

int FilledCells(const GravokRoot& e) {
  int n = 0;
  for (int c = 0; c < e.Cols; ++c)
    for (int r = 0; r < e.Rows; ++r) n += e.Cells[c][r];
  return n;
}

QImage Solid(QRgb colour) {
  QImage image(30, 26, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// The test is the session's window: it records what the session reports and
// asks, and answers for the window's state.
class SessionTest : public ::testing::Test, public GameSession::View, public GameSession::Dialogs {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    seams_->Ticks = [this] { return now_; };
  }
  void TearDown() override { session_.reset(); }

  QString SettingsPath() const { return dir_.filePath(QStringLiteral("gravok.ini")); }

  void Write(const Settings& s) {
    files::IniFile ini(SettingsPath());
    ini.WriteInteger("Common", "GameType", s.gameType);
    ini.WriteBool("Common", "SoundOn", s.soundOn);
    ini.WriteBool("Common", "DropDown", s.dropDown);
    const QString section = QStringLiteral("GameType%1").arg(s.gameType);
    ini.WriteBool(section, "Tournament", s.tournament);
    ini.WriteInteger(section, "Size", s.size);
    ini.WriteInteger(section, "Speed", s.speed);
  }

  // A session playing the settings, as the window starts one.
  GameSession& Open(const Settings& s) {
    Write(s);
    session_.reset();
    session_ = std::make_unique<GameSession>(
        *this, *this, environment_,
        [this](const engine::Environment& environment, int type, int cols, int rows, bool preview) {
          const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(type)];
          const QImage* removed = preview ? nullptr : &deleted_;
          return engine::MakeEngine(
              environment, canvas_,
              {setup.Grid, cols, rows, setup.CellCount, setup.KindCount, {&filled_, &empty_, removed}});
        },
        keys_);
    session_->SettingsPath = SettingsPath();
    // Drops step without waiting: each wait moves the clock on.
    session_->ProcessMessagesFor = [this](int ms) {
      waits_.push_back(ms);
      now_ += static_cast<std::uint32_t>(ms);
    };
    Apply();
    return *session_;
  }

  void Apply() {
    const GameSession::Rebuild rebuild = session_->LoadSettings();
    session_->PrepareEngines(rebuild);
    session_->Well()->CaptureBackground();
    session_->Preview()->CaptureBackground();
    session_->StartOrRedraw(rebuild);
    session_->FinishApply();
    changes_.clear();
    sounds_.clear();
  }

  GravokRoot& Well() { return *session_->Well(); }

  bool Contains(Change c) const { return std::find(changes_.begin(), changes_.end(), c) != changes_.end(); }

  // Lets ms milliseconds pass, with every tick of the fall timer that comes
  // due on the way.
  void Elapse(std::uint32_t ms) {
    const std::uint32_t end = now_ + ms;
    session::Timer& timer = session_->FallTimer();
    while (timer.Ticking() && timer.UntilTick() <= end - now_) {
      now_ += timer.UntilTick();
      timer.Tick();
    }
    now_ = end;
  }

  // The rows the piece fell (with sound on, each step plays "move.wav"; no
  // key here moves or turns the piece).
  int FallSteps() const { return static_cast<int>(sounds_.count(QStringLiteral("move.wav"))); }

  // ---- View and Dialogs ----
  void Report(Change change) override {
    changes_.push_back(change);
    // As the window does: the fall sleeps while a tick could not step.
    if (change == Change::Timers && session_) session_->HoldFallUnlessItCanStep();
  }
  void PlaySound(const QString& file, bool) override { sounds_ << file; }
  bool IsWindowActive() const override { return active_; }
  bool HasKeyboardFocus() const override { return focused_; }
  void TellGameOver() override {
    told_ = true;
    dialogOpenWhileAsked_ = session_->DialogOpen();
  }
  void OfferToSaveScore(int score) override {
    offered_ = score;
    dialogOpenWhileAsked_ = session_->DialogOpen();
    if (const replay::Replay* r = session_->FinishedReplay()) replayWhenOffered_ = *r;
  }

  QTemporaryDir dir_;
  platform::ScopedSeams seams_;
  QImage canvasImage_{600, 900, QImage::Format_RGB32};
  canvas::Canvas canvas_{canvasImage_};
  QImage filled_ = Solid(0xFFC81E1E), empty_ = Solid(0xFF28283C), deleted_ = Solid(0xFFFADC00);

  std::uint32_t now_ = 1000;
  // The engines' clock, and no removal pause.
  const engine::Environment environment_{.Clock = [this] { return now_; }, .Pause = {}};
  QSet<int> held_;
  ScriptedKeys keys_{[this](platform::Key k) { return held_.contains(int(k)); }};
  bool active_ = true;
  bool focused_ = true;
  std::vector<Change> changes_;
  QStringList sounds_;
  std::vector<int> waits_;
  bool told_ = false;
  std::optional<int> offered_;
  bool dialogOpenWhileAsked_ = false;
  std::optional<replay::Replay> replayWhenOffered_;
  std::unique_ptr<GameSession> session_;
};

// ---- keys ----

// Which keys act in which state of play, and what they do. The window's
// command keys (F1 to F10, End, Pause) are its own and have no number here.
TEST_F(SessionTest, KeyTable) {
  enum class Play { Training, Tournament, Paused, Over };
  struct Case {
    int key;
    Play play;
    bool acts;
    int dx;  // how far the piece moves sideways
  };
  // clang-format off
  const Case cases[] = {
      {vk::Left,     Play::Training,   true,  -1},
      {vk::Numpad4,  Play::Training,   true,  -1},
      {vk::Right,    Play::Training,   true,  +1},
      {vk::Numpad6,  Play::Training,   true,  +1},
      {vk::Left,     Play::Paused,     false,  0},
      {vk::Right,    Play::Over,       false,  0},
      {vk::Up,       Play::Paused,     false,  0},
      {vk::Escape,   Play::Tournament, false,  0},
      {vk::Subtract, Play::Paused,     false,  0},
      {vk::Down,     Play::Over,       false,  0},
      {vk::F12,      Play::Training,   false,  0},
      {0,            Play::Training,   false,  0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " play " << int(c.play));
    GameSession& s = Open({.tournament = c.play == Play::Tournament, .speed = 0});
    if (c.play == Play::Paused) s.TogglePause();
    if (c.play == Play::Over) Well().GameOver = true;
    const int x = Well().PieceX;
    EXPECT_EQ(s.KeyDown(c.key), c.acts);
    EXPECT_EQ(Well().PieceX, x + c.dx);
  }
}

TEST_F(SessionTest, EscapeSwapsThePieceInTrainingOnly) {
  GameSession& s = Open({.tournament = true});
  Well().MoveDown(1);
  const int y = Well().PieceY;
  s.KeyDown(vk::Escape);
  EXPECT_EQ(Well().PieceY, y) << "tournament: the piece stays";

  Open({.tournament = false});
  const int nextKind = Well().NextKind;
  session_->KeyDown(vk::Escape);
  EXPECT_EQ(Well().Kind, nextKind);
  EXPECT_EQ(Well().PieceY, 0);
  EXPECT_TRUE(Contains(Change::PieceReplaced));
}

TEST_F(SessionTest, KeypadPlusAndMinusStopAtTheTimersLimits) {
  GameSession& s = Open({.tournament = false, .speed = 2});  // Medium: 1000 ms
  for (int i = 0; i < 20; ++i) s.KeyDown(vk::Add);
  // Nine steps would give 1000 - 9 x 1000 x 0.1, just below 100 with the
  // double nearest 0.1: the ninth step is refused.
  EXPECT_EQ(s.State().GetSpeedShift(), 8);
  for (int i = 0; i < 30; ++i) s.KeyDown(vk::Subtract);
  EXPECT_EQ(s.State().GetSpeedShift(), -5);  // 1500 ms
  EXPECT_EQ(s.FallTimer().Interval(), 1500u);
  EXPECT_TRUE(Contains(Change::Labels));

  Open({.tournament = true, .dropDown = true});
  session_->KeyPressed(vk::Space);  // lands: the next step follows at once
  ASSERT_EQ(session_->FallTimer().Interval(), 1u);
  session_->KeyDown(vk::Add);
  EXPECT_EQ(session_->State().GetSpeedShift(), 0) << "no shift in tournament play";
  EXPECT_EQ(session_->FallTimer().Interval(), 1u) << "nor does the next step wait for the key";
}

TEST_F(SessionTest, CautiousDownMovesOneRowSpaceDropsAllTheWayAtItsPace) {
  GameSession& s = Open({.tournament = false, .speed = 0, .dropDown = false});
  const int y = Well().PieceY;
  s.KeyPressed(vk::Down);
  EXPECT_EQ(Well().PieceY, y + 2) << "one cell: two half-rows";
  EXPECT_TRUE(waits_.empty());

  EXPECT_EQ(FilledCells(Well()), 0);
  s.KeyPressed(vk::Space);
  EXPECT_EQ(FilledCells(Well()), 4) << "the piece landed at the bottom";
  EXPECT_FALSE(s.DropInProgress());
  ASSERT_FALSE(waits_.empty());
  for (int ms : waits_) EXPECT_EQ(ms, 50) << "a row every 50 ms";
}

TEST_F(SessionTest, AHeldDropKeyDoesNotDropTheNextPiece) {
  GameSession& s = Open({.tournament = false, .speed = 0, .dropDown = true});
  held_.insert(int(platform::Key::Space));
  s.KeyPressed(vk::Space);  // lands; the next piece appears with Space still held
  EXPECT_TRUE(s.DropKeyLock());
  const int y = Well().PieceY;

  // Repeats, flagged or not: the key is still down, so the lock holds.
  for (const bool flagged : {true, false}) {
    s.KeyReleased(vk::Space, flagged);
    s.KeyPressed(vk::Space);
    EXPECT_TRUE(s.DropKeyLock());
    EXPECT_EQ(Well().PieceY, y);
  }

  // The real release frees it; the next press drops.
  held_.clear();
  s.KeyReleased(vk::Space, false);
  EXPECT_FALSE(s.DropKeyLock());
  s.KeyPressed(vk::Space);
  EXPECT_EQ(FilledCells(Well()), 8) << "the second piece landed too";
}

// ---- the fall ----

TEST_F(SessionTest, FullManualStopsTheTimerOtherModesKeepItInItsLimits) {
  GameSession& s = Open({.tournament = false, .speed = 0});
  s.FallTimer().SetEnabled(true);
  EXPECT_EQ(s.FallInterval(), 0);
  EXPECT_FALSE(s.FallTimer().Enabled());

  Open({.tournament = true});
  GameSession& t = *session_;
  t.FallTimer().SetEnabled(true);
  Well().Lines = 300;
  EXPECT_EQ(t.FallInterval(), -1);
  EXPECT_EQ(t.FallTimer().Interval(), 100u);
  Well().Lines = 20;
  EXPECT_EQ(t.FallInterval(), 0);
  EXPECT_EQ(t.FallTimer().Interval(), 907u);
}

// A tick steps only in an active window with a game in play; otherwise it
// asks the window to hold the timers.
TEST_F(SessionTest, AFallTickStepsOnlyWhenTheGameCanGoOn) {
  GameSession& s = Open({.tournament = false, .speed = 2});
  const int y = Well().PieceY;
  active_ = false;
  EXPECT_FALSE(s.FallCanStep());
  s.FallTick();
  EXPECT_EQ(Well().PieceY, y);
  EXPECT_EQ(changes_, std::vector<Change>{Change::Timers});
  s.HoldFallUnlessItCanStep();
  EXPECT_TRUE(s.FallTimer().Held());

  active_ = true;
  s.TogglePause();
  EXPECT_FALSE(s.FallCanStep());
  s.TogglePause();
  s.HoldFallUnlessItCanStep();
  EXPECT_FALSE(s.FallTimer().Held());
  s.FallTick();
  EXPECT_GT(Well().PieceY, y);
  EXPECT_EQ(s.FallTimer().Interval(), 1000u);
}

// Keys that change nothing do not hold the fall up: keypad + and − in
// tournament play, and at the timer's limits in training, held for 6 s
// (a press every 30 ms, as a held key repeats), let the piece fall as often
// as it does untouched.
TEST_F(SessionTest, KeysThatChangeNothingDoNotHoldUpTheFall) {
  enum class Falls { AsUntouched, AtLeastAsOften };
  struct Case {
    const char* what;
    Settings settings;
    int key;
    int pressesFirst;  // to reach the limit
    Falls falls;
  };
  // clang-format off
  const Case cases[] = {
      {"tournament, keypad + held",       {.tournament = true,  .soundOn = true},              vk::Add,      0, Falls::AsUntouched},
      {"tournament, keypad - held",       {.tournament = true,  .soundOn = true},              vk::Subtract, 0, Falls::AsUntouched},
      {"Slow, keypad - at 1500 ms",       {.tournament = false, .speed = 1, .soundOn = true},  vk::Subtract, 0, Falls::AsUntouched},
      {"Medium, keypad + at the limit",   {.tournament = false, .speed = 2, .soundOn = true},  vk::Add,      8, Falls::AtLeastAsOften},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fallSteps = [&](bool keyHeld) {
      GameSession& s = Open(c.settings);
      for (int i = 0; i < c.pressesFirst; ++i) s.KeyDown(c.key);
      Elapse(2000);  // the presses' new intervals are in force
      sounds_.clear();
      for (int t = 0; t < 6000; t += 30) {
        if (keyHeld) s.KeyDown(c.key);
        Elapse(30);
      }
      return FallSteps();
    };
    const int untouched = fallSteps(false);
    const int held = fallSteps(true);
    EXPECT_GE(untouched, 4);
    if (c.falls == Falls::AsUntouched)
      EXPECT_EQ(held, untouched);
    else
      EXPECT_GE(held, untouched);
  }
}

// A pause or a spell in another window costs the fall the time it lasts and
// no more: the piece falls as far as in the same time of play without them.
TEST_F(SessionTest, PausesAndFocusLossCostTheFallOnlyTheirOwnTime) {
  enum class Hold { Pause, Away };
  struct Case {
    const char* what;
    Hold hold;
    std::uint32_t heldMs, everyMs;
  };
  const Case cases[] = {
      {"End, End every 0.4 s", Hold::Pause, 0, 400},
      {"paused 0.2 s of every 0.5 s", Hold::Pause, 200, 500},
      {"away 0.2 s of every 0.5 s", Hold::Away, 200, 500},
      {"away and back every 0.4 s", Hold::Away, 0, 400},
  };
  constexpr std::uint32_t kTotalMs = 8000;
  const Settings tournament{.tournament = true, .soundOn = true};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(tournament);
    sounds_.clear();
    Elapse(kTotalMs / c.everyMs * (c.everyMs - c.heldMs));
    const int untouched = FallSteps();
    EXPECT_GE(untouched, 4);

    GameSession& s = Open(tournament);
    sounds_.clear();
    const auto hold = [&](bool on) {
      if (c.hold == Hold::Pause) {
        s.TogglePause();  // the pause button, as End runs it
      } else {
        active_ = !on;  // the window's activation follows
        s.HoldFallUnlessItCanStep();
      }
    };
    for (std::uint32_t t = 0; t < kTotalMs; t += c.everyMs) {
      Elapse(c.everyMs - c.heldMs);
      hold(true);
      EXPECT_FALSE(s.FallTimer().Ticking()) << "no timer runs while the fall is held";
      Elapse(c.heldMs);
      hold(false);
    }
    EXPECT_EQ(FallSteps(), untouched);
  }
}

// ---- pause ----

TEST_F(SessionTest, PauseTextAndTheHiddenTournamentPiece) {
  struct Case {
    bool tournament, paused, focused, dialog;
    const char* text;
    bool hidden;
  };
  // clang-format off
  const Case cases[] = {
      {false, false, true,  false, "",                       false},
      {false, true,  true,  false, "PAUSED",                 false},
      {false, false, false, false, "CLICK HERE TO CONTINUE", false},
      {false, false, false, true,  "",                       false},
      {false, true,  false, true,  "PAUSED",                 false},
      {true,  false, true,  false, "",                       false},
      {true,  true,  true,  false, "PAUSED",                 true},
      {true,  false, false, true,  "",                       true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tournament << c.paused << c.focused << c.dialog);
    GameSession& s = Open({.tournament = c.tournament});
    if (c.paused) s.TogglePause();
    std::optional<GameSession::DialogScope> dialog;
    if (c.dialog) dialog.emplace(s);
    EXPECT_EQ(s.PauseText(c.focused), QString::fromLatin1(c.text));
    EXPECT_EQ(s.HidesPiece(c.focused), c.hidden);
  }
  EXPECT_FALSE(session_->DialogOpen()) << "the scope closed the dialog";
}

TEST_F(SessionTest, PauseReportsItsTextAndTheTimersAndANewGameEndsIt) {
  GameSession& s = Open({.tournament = false, .speed = 3});
  s.TogglePause();
  EXPECT_TRUE(s.Paused());
  EXPECT_EQ(changes_, (std::vector<Change>{Change::PauseText, Change::Timers}));
  s.State().SetSpeedShift(2);
  s.NewGame();
  EXPECT_FALSE(s.Paused());
  EXPECT_EQ(s.State().GetSpeedShift(), 0);
  EXPECT_TRUE(s.FallTimer().Enabled());
  EXPECT_TRUE(Contains(Change::MenuButtons));
  EXPECT_TRUE(Contains(Change::NewGameShown));
}

// ---- what applying the settings rebuilds ----

TEST_F(SessionTest, SettingsRebuildOnlyWhatTheyChange) {
  struct Case {
    Settings next;
    bool engines, window;
  };
  // clang-format off
  const Case cases[] = {
      {{.tournament = false, .size = 1, .speed = 3}, false, false},  // speed only: the game goes on
      {{.tournament = false, .size = 0, .speed = 2}, true,  false},  // Small keeps the window
      {{.tournament = false, .size = 2, .speed = 2}, true,  true},
      {{.tournament = true,  .size = 1, .speed = 2}, true,  false},
      {{.gameType = 2, .tournament = false, .size = 1, .speed = 2}, true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.next.gameType << " size " << c.next.size);
    GameSession& s = Open({.tournament = false, .size = 1, .speed = 2});
    Well().Score = 5;
    Write(c.next);
    const GameSession::Rebuild rebuild = s.LoadSettings();
    EXPECT_FALSE(rebuild.FirstRun);
    EXPECT_EQ(rebuild.Engines, c.engines);
    EXPECT_EQ(rebuild.Window, c.window);
    EXPECT_FALSE(s.FallTimer().Enabled()) << "no fall while the settings are applied";
    s.PrepareEngines(rebuild);
    s.StartOrRedraw(rebuild);
    s.FinishApply();
    EXPECT_EQ(Well().Score, c.engines ? 0 : 5);
    EXPECT_EQ(s.AppliedState().GetSpeed(), c.next.tournament ? GameState::TournamentSpeed : c.next.speed);
  }
}

// ---- the engine's events ----

TEST_F(SessionTest, EngineEventsBecomeSoundsAndReports) {
  for (const bool soundOn : {false, true}) {
    GameSession& s = Open({.tournament = false, .soundOn = soundOn});
    s.EngineEvent(Well(), EventCode::EvLinesRemoved, 2);
    s.EngineEvent(Well(), EventCode::EvShift, 1);
    s.EngineEvent(Well(), EventCode::EvRepaint, 0);
    EXPECT_EQ(changes_, (std::vector<Change>{Change::LinesRemoved, Change::Labels, Change::WellRepainted}));
    EXPECT_EQ(sounds_, soundOn ? QStringList({"clear.wav", "move.wav"}) : QStringList());
  }
}

// ---- the end of a game ----

TEST_F(SessionTest, GameOverStopsTheFallThenTellsOrOffersTheScore) {
  for (const int score : {0, 42}) {
    SCOPED_TRACE(score);
    told_ = false;
    offered_.reset();
    GameSession& s = Open({.tournament = false, .speed = 2});
    Well().Score = score;
    s.GameOverFlow();
    EXPECT_FALSE(s.FallTimer().Enabled());
    EXPECT_EQ(changes_, std::vector<Change>{Change::GameStopped});
    EXPECT_EQ(told_, score == 0);
    EXPECT_EQ(offered_, score == 0 ? std::nullopt : std::optional<int>(score));
    EXPECT_TRUE(dialogOpenWhileAsked_);
    EXPECT_FALSE(s.DialogOpen());
  }
}

// ---- recording ----

// The ops of a replay's body, in order, without the engine's own lines.
std::vector<replay::Op> SessionOps(const replay::Replay& r) {
  std::vector<replay::Op> ops;
  for (const replay::Step& s : r.Body)
    if (s.What != replay::Op::Clock && s.What != replay::Op::Piece && s.What != replay::Op::Lines)
      ops.push_back(s.What);
  return ops;
}

TEST_F(SessionTest, TheReplayOfAGameOverIsCompleteWhenTheScoreIsOffered) {
  GameSession& s = Open({.gameType = 2, .tournament = true});
  GravokRoot& e = Well();
  engine::kit::Planner planner(engine::CellShape::Square, e.Cols, e.Rows, 4, 7);
  // Placed well until lines go, then dropped at once until the top.
  for (int i = 0; i < 400 && s.Running(); ++i) {
    now_ += 300;
    if (e.Lines < 3) {
      const engine::kit::Placement p = planner.Best(e);
      for (int t = 0; t < p.Turns; ++t) s.KeyDown(vk::Up);
      for (int c = 0; c < e.Cols && e.PieceX != p.Column; ++c)
        s.KeyDown(e.PieceX < p.Column ? vk::Right : vk::Left);
    }
    s.KeyPressed(vk::Space);
  }
  ASSERT_FALSE(s.Running());
  ASSERT_TRUE(replayWhenOffered_.has_value()) << "the game scored and the score was offered";
  EXPECT_TRUE(replayWhenOffered_->Finish.Over);
  EXPECT_EQ(replayWhenOffered_->Finish.Score, *offered_);
  EXPECT_EQ(replayWhenOffered_->Body.back().What, replay::Op::Drop) << "the drop that ended it";
  EXPECT_TRUE(replayWhenOffered_->Body.back().Zero);
  replay::verify::Replayer replayer(*replayWhenOffered_);
  EXPECT_FALSE(replayer.Run());
  EXPECT_EQ(replayer.Engine().Score, *offered_);
}

TEST_F(SessionTest, ANewGameOrNewEnginesAbandonTheGameBeingRecorded) {
  GameSession& s = Open({.tournament = false, .speed = 2});
  EXPECT_EQ(s.FinishedReplay(), nullptr);
  s.KeyDown(vk::Left);
  s.NewGame();
  ASSERT_NE(s.FinishedReplay(), nullptr);
  EXPECT_FALSE(s.FinishedReplay()->Finish.Over);
  EXPECT_EQ(SessionOps(*s.FinishedReplay()),
            (std::vector<replay::Op>{replay::Op::NewGame, replay::Op::Apply, replay::Op::Side}));

  s.KeyDown(vk::Up);
  Write({.tournament = false, .size = 2, .speed = 2});  // a Large well: new engines
  Apply();
  EXPECT_FALSE(s.FinishedReplay()->Finish.Over);
  EXPECT_EQ(SessionOps(*s.FinishedReplay()),
            (std::vector<replay::Op>{replay::Op::NewGame, replay::Op::Rotate}));
}

TEST_F(SessionTest, WhatTheSessionDoesAroundItsCallsIsRecorded) {
  using Op = replay::Op;
  GameSession& s = Open({.tournament = false, .speed = 2, .dropDown = false});
  now_ += 10;
  s.TogglePause();
  s.HoldFallUnlessItCanStep();
  now_ += 500;
  s.TogglePause();
  s.HoldFallUnlessItCanStep();
  s.KeyDown(vk::Escape);  // the swap
  s.KeyDown(vk::Add);     // faster
  s.KeyDown(vk::Down);    // one row, then the drop is over
  s.FallTick();
  s.ToggleDropMode();
  Write({.tournament = false, .speed = 3, .dropDown = true});  // the game goes on, faster
  Apply();
  s.NewGame();
  const replay::Replay& r = *s.FinishedReplay();
  EXPECT_EQ(SessionOps(r),
            (std::vector<Op>{Op::NewGame, Op::Apply, Op::Hold, Op::Release, Op::Swap, Op::Shift, Op::Drop,
                             Op::Dropped, Op::Fall, Op::DropMode, Op::Speed, Op::Apply}));
  const auto at = [&](Op op) {
    return *std::find_if(r.Body.begin(), r.Body.end(),
                         [op](const replay::Step& step) { return step.What == op; });
  };
  EXPECT_EQ(at(Op::Release).Time - at(Op::Hold).Time, 500u);
  EXPECT_EQ(at(Op::Shift).A, 1);
  EXPECT_EQ(at(Op::DropMode).A, 1);
  EXPECT_EQ(at(Op::Speed).A, 3);
  replay::verify::Replayer replayer(r);
  EXPECT_FALSE(replayer.Run());
}

}  // namespace
