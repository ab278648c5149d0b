// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionPlayer.h"

#include <algorithm>

#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "files/IniFile.h"
#include "session/EngineEnvironment.h"
#include "session/Keys.h"

namespace testkit {

// F12 follows the habit of holding it through removals, while every other key counts as down just
// while Press has it in held_.
bool SessionPlayer::Keys::IsDown(platform::Key key) const {
  if (key == platform::Key::F12) return player_.F12Down();
  return player_.held_.contains(static_cast<int>(key));
}

// Moves the clock without going through RunUntil, so no fall tick is delivered during such a wait.
void SessionPlayer::Keys::Wait(std::chrono::milliseconds time) {
  player_.now_ += static_cast<std::uint64_t>(time.count());
}

// The first look at F12 in a removal's pause decides whether the player
// holds it through this one.
bool SessionPlayer::F12Down() {
  // With no hold running, each look counts as a removal; looks during a hold are not counted. With
  // F12Every 2 and F12Ms 700, a second counted look at 5000 sets the end to 5700: looks up to 5699
  // answer true, and the first one from 5700 on clears the hold and answers false.
  if (!f12Until_) {
    ++removals_;
    if (habits_.F12Every > 0 && removals_ % habits_.F12Every == 0) {
      f12Until_ = now_ + habits_.F12Ms;
      ++f12Holds_;
    }
  }
  if (f12Until_ && now_ < *f12Until_) return true;
  f12Until_.reset();
  return false;
}

// The + 1 gives Seed 0 a state of 1, since a state of zero would stay zero through every shift and
// xor in Roll.
SessionPlayer::SessionPlayer(const Settings& settings, const Habits& habits)
    : settings_(settings),
      habits_(habits),
      dice_(habits.Seed * 2654435761u + 1u),
      hexPictures_(engine::kit::CellPictures::For(engine::CellShape::Hexagonal)),
      squarePictures_(engine::kit::CellPictures::For(engine::CellShape::Square)),
      image_(600, 1300, QImage::Format_ARGB32_Premultiplied) {
  // The seed also picks where the 32-bit tick count starts, so it may wrap within a game; now_
  // itself is 64 bits wide and starts at zero.
  clockBase_ = Roll(0, 0xFFFFFFFFu);
  image_.fill(engine::kit::kCanvasColour);
  seams_->Ticks = [this] { return Ticks(); };
  seams_->Hold = [this](std::uint32_t ms) { now_ += ms; };
  // The game's own clock and removal pause, which the seams and the keys
  // answer.
  environment_ = GameEngineEnvironment(keys_);

  // Written before Play calls LoadSettings, which is given this same path through SettingsPath
  // below.
  files::IniFile ini(dir_.filePath(QStringLiteral("gravok.ini")));
  ini.WriteInteger("Common", "GameType", settings.GameType);
  ini.WriteBool("Common", "SoundOn", false);
  ini.WriteBool("Common", "DropDown", settings.DropDown);
  const QString section = QStringLiteral("GameType%1").arg(settings.GameType);
  ini.WriteBool(section, "Tournament", settings.Tournament);
  ini.WriteInteger(section, "Size", settings.Size);
  ini.WriteInteger(section, "Speed", settings.Speed);
  ini.WriteBool(section, "ShowNext", false);
  ini.WriteBool(section, "Diagonal", settings.Diagonal);

  // The bases are private, so the conversions must happen here: inside make_unique they would not
  // be accessible.
  GameSession::View& view = *this;
  GameSession::Dialogs& dialogs = *this;
  session_ = std::make_unique<GameSession>(
      view, dialogs, environment_,
      [this](const engine::Environment& environment, int type, int cols, int rows, bool preview) {
        const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(type)];
        const engine::kit::CellPictures& p =
            setup.Grid == engine::CellShape::Hexagonal ? hexPictures_ : squarePictures_;
        return engine::MakeEngine(environment, canvas_,
                                  {setup.Grid,
                                   cols,
                                   rows,
                                   setup.CellCount,
                                   setup.KindCount,
                                   {&p.Filled, &p.Empty, preview ? nullptr : &p.Deleted}});
      },
      keys_);
  session_->SettingsPath = dir_.filePath(QStringLiteral("gravok.ini"));
  // With DropLateMax 1, a wait of 50 ms moves the clock on by 50 or 51.
  session_->ProcessMessagesFor = [this](int ms) {
    now_ += static_cast<std::uint64_t>(ms) + Roll(0, habits_.DropLateMax);
  };
}

// The session refers back to this object for its view, dialogs, keys and clock, so it goes while
// all of them are still alive.
SessionPlayer::~SessionPlayer() { session_.reset(); }

// Both ends are included, and the dice advance even when the range is empty. The span is computed
// in 64 bits because the full range has 2^32 values, which would be 0 in 32 bits.
std::uint32_t SessionPlayer::Roll(std::uint32_t lo, std::uint32_t hi) {
  // The player's own dice, apart from the game's sequence.
  dice_ ^= dice_ << 13;
  dice_ ^= dice_ >> 17;
  dice_ ^= dice_ << 5;
  if (hi <= lo) return lo;
  return lo + static_cast<std::uint32_t>(dice_ % (std::uint64_t{hi} - lo + 1));
}

// The count of new pieces is how PlacePiece notices that its piece is gone.
void SessionPlayer::Report(GameSession::Change change) {
  switch (change) {
    case GameSession::Change::Timers:
    case GameSession::Change::GameStopped: SyncTimers(); break;
    case GameSession::Change::NextPiece: ++newPieces_; break;
    default: break;
  }
}

void SessionPlayer::SyncTimers() {
  session::Timer& timer = session_->FallTimer();
  const bool was = timer.Held();
  session_->HoldFallUnlessItCanStep();
  if (was && !timer.Held() && habits_.ResumeWholePeriod) {
    // The timer of before: a released hold starts a whole period.
    const std::uint32_t interval = timer.Interval();
    // Going by way of interval + 1 means neither call sets the value already in force, and the
    // interval ends as it was.
    timer.SetInterval(interval + 1);
    timer.SetInterval(interval);
  }
}

// Delivers every tick due by t. A tick may itself move the clock through the seams and waits, so
// the due time is worked out afresh each round.
void SessionPlayer::RunUntil(std::uint64_t t) {
  for (;;) {
    session::Timer& timer = session_->FallTimer();
    if (!timer.Ticking() || !session_->Running()) break;
    // Where a coarse timer's tick for this period comes.
    if (!stray_) {
      // An interval of 1000 with TickPercent 2 gives a spread of 20: the roll of 0 to 40 less 20,
      // plus up to LateMax 3, strays from -20 to 23.
      const std::int64_t spread = std::int64_t{timer.Interval()} * habits_.TickPercent / 100;
      stray_ = static_cast<std::int64_t>(Roll(0, static_cast<std::uint32_t>(2 * spread))) - spread +
               Roll(0, habits_.LateMax);
    }
    const std::int64_t until = std::int64_t{timer.UntilTick()} * habits_.FallPercent / 100 + *stray_;
    const std::uint64_t at = now_ + static_cast<std::uint64_t>(std::max<std::int64_t>(0, until));
    // stray_ is kept here, so a period cut into several short waits still has a single stray.
    if (at > t) break;
    // The clock stands at the tick's time before Tick runs, as the session reads it from there.
    now_ = at;
    stray_.reset();
    timer.Tick();
  }
  // The last tick may have carried the clock past t, and it must not go back.
  now_ = std::max(now_, t);
}

void SessionPlayer::Press(int key) {
  const bool drop = IsDropKey(key);
  // The key has to be in held_ before KeyPressed, so that the session finds it down if it asks
  // during the call.
  if (drop) held_.insert(static_cast<int>(KeyStateOf(key)));
  session_->KeyPressed(key);
  if (drop) {
    held_.remove(static_cast<int>(KeyStateOf(key)));
    session_->KeyReleased(key, false);
  }
}

// End is the window's key: it presses the pause button, which pauses or
// resumes a game in play.
void SessionPlayer::PressEnd() {
  if (session_->Running()) session_->TogglePause();
}

// Each key or wait may land the piece or end the game, so same() is asked again before every
// further key; otherwise keys meant for this piece would reach the next.
void SessionPlayer::PlacePiece(bool well) {
  const int piece = newPieces_;
  const auto same = [&] { return newPieces_ == piece && session_->Running(); };
  GravokRoot& e = *session_->Well();
  // A player thinks and presses faster as the fall speeds up.
  const std::uint32_t pace = std::clamp<std::uint32_t>(session_->FallTimer().Interval(), 350, 1000);
  // At an interval of 500, a roll of 60 to 140 becomes 30 to 70 ms; below 350 the pace shortens no
  // further.
  const auto wait = [&](std::uint32_t lo, std::uint32_t hi) { RunUntil(now_ + Roll(lo, hi) * pace / 1000); };
  if (habits_.SwapEvery > 0 && piece % habits_.SwapEvery == 1) {
    wait(habits_.ThinkMin, habits_.ThinkMax);
    Press(vk::Escape);
  }
  if (well && same()) {
    wait(habits_.ThinkMin, habits_.ThinkMax);
    Interrupt(piece);
    // Where the piece is now, after the thinking.
    const engine::kit::Placement p = planner_->Best(e);
    for (int i = 0; i < p.Turns && same(); ++i) {
      Press(vk::Up);
      wait(habits_.KeyMin, habits_.KeyMax);
    }
    for (int i = 0; i < e.Cols && same() && e.PieceX != p.Column; ++i) {
      const int x = e.PieceX;
      Press(e.PieceX < p.Column ? vk::Right : vk::Left);
      wait(habits_.KeyMin, habits_.KeyMax);
      // A press that left the column unchanged means the way is blocked, so the piece goes down
      // from here.
      if (e.PieceX == x) break;
    }
  }
  const bool cautious =
      habits_.CautiousEvery > 0 && piece % habits_.CautiousEvery == 0 && !settings_.DropDown;
  while (same()) {
    Press(cautious ? vk::Down : vk::Space);
    wait(habits_.KeyMin, habits_.KeyMax);
  }
}

void SessionPlayer::Interrupt(int piece) {
  // The remainders put the two interruptions at different points: PauseEvery 8 pauses at pieces 4,
  // 12 and 20, AwayEvery 9 leaves at 3, 12 and 21.
  if (habits_.PauseEvery > 0 && piece % habits_.PauseEvery == habits_.PauseEvery / 2) {
    PressEnd();
    RunUntil(now_ + habits_.PauseMs);
    PressEnd();
    RunUntil(now_ + habits_.BackMs);
  }
  if (habits_.AwayEvery > 0 && piece % habits_.AwayEvery == habits_.AwayEvery / 3) {
    // active_ changes before SyncTimers because the view's answers about activity and focus come
    // from it.
    active_ = false;
    SyncTimers();
    RunUntil(now_ + habits_.AwayMs);
    active_ = true;
    SyncTimers();
    RunUntil(now_ + habits_.BackMs);
  }
}

// The first call sets up the engines and the planner, which needs the well's final size; later
// calls start a new game on them. Without a finished replay the result is an empty one.
replay::Replay SessionPlayer::Play(int pieces) {
  if (!session_->Well()) {
    const GameSession::Rebuild rebuild = session_->LoadSettings();
    session_->PrepareEngines(rebuild);
    session_->StartOrRedraw(rebuild);
    session_->FinishApply();
    SyncTimers();
    const GravokRoot& e = *session_->Well();
    const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(settings_.GameType)];
    planner_ =
        std::make_unique<engine::kit::Planner>(setup.Grid, e.Cols, e.Rows, setup.CellCount, setup.KindCount);
  } else {
    session_->NewGame();
  }
  // With pieces at 2, pieces 0 and 1 are placed and the rest dropped where they appear.
  for (int piece = 0; session_->Running(); ++piece) PlacePiece(piece < pieces);
  const replay::Replay* replay = session_->FinishedReplay();
  return replay ? *replay : replay::Replay{};
}

}  // namespace testkit
