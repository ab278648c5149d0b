// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/GameSession.h"

#include <QEventLoop>
#include <QTimer>

#include "engine/GameTypes.h"
#include "engine/RandomSequence.h"
#include "engine/RulesState.h"
#include "platform/Clock.h"
#include "session/FallInterval.h"
#include "session/Keys.h"

namespace {

// When a key of the table acts.
enum class When {
  Playing,          // not over and not paused
  PlayingTraining,  // ... and not a tournament game
  PlayingNoDrop,    // ... and no keyboard drop running
};

// Handles events for ms milliseconds (the keyboard drop's steps).
void ProcessMessages(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The keyboard drop's pace when it goes all the way.
constexpr std::uint32_t kDropStepMs = 50;

bool AnyDropKeyDown(const platform::HeldKeys& keys) {
  using platform::Key;
  for (Key k : {Key::Down, Key::Numpad2, Key::Space, Key::Enter, Key::Execute})
    if (keys.IsDown(k)) return true;
  return false;
}

}  // namespace

struct GameSession::KeyBinding {
  int VirtualKey;
  When Condition;
  void (*Action)(GameSession& s, int virtualKey);
};

// Tested in this order; the first entry for a key decides.
// clang-format off
const GameSession::KeyBinding GameSession::kKeyTable[] = {
    {vk::Escape,   When::PlayingTraining, [](GameSession& s, int) { s.ReplacePiece(); }},
    {vk::Up,       When::Playing,         [](GameSession& s, int) { s.Turn(); }},
    {vk::Numpad8,  When::Playing,         [](GameSession& s, int) { s.Turn(); }},
    {vk::Numpad5,  When::Playing,         [](GameSession& s, int) { s.Turn(); }},
    {vk::Left,     When::Playing,         [](GameSession& s, int) { s.StepSideways(-1); }},
    {vk::Numpad4,  When::Playing,         [](GameSession& s, int) { s.StepSideways(-1); }},
    {vk::Right,    When::Playing,         [](GameSession& s, int) { s.StepSideways(+1); }},
    {vk::Numpad6,  When::Playing,         [](GameSession& s, int) { s.StepSideways(+1); }},
    {vk::Subtract, When::Playing,         [](GameSession& s, int) { s.ShiftSpeed(-1, +1); }},
    {vk::Add,      When::Playing,         [](GameSession& s, int) { s.ShiftSpeed(+1, -1); }},
    {vk::Down,     When::PlayingNoDrop,   [](GameSession& s, int k) { s.KeyboardDrop(k); }},
    {vk::Numpad2,  When::PlayingNoDrop,   [](GameSession& s, int k) { s.KeyboardDrop(k); }},
    {vk::Space,    When::PlayingNoDrop,   [](GameSession& s, int k) { s.KeyboardDrop(k); }},
    {vk::Enter,    When::PlayingNoDrop,   [](GameSession& s, int k) { s.KeyboardDrop(k); }},
    {vk::Execute,  When::PlayingNoDrop,   [](GameSession& s, int k) { s.KeyboardDrop(k); }},
};
// clang-format on

GameSession::GameSession(View& view, Dialogs& dialogs, const engine::Environment& environment,
                         EngineMaker makeEngine, platform::HeldKeys& keys)
    : ProcessMessagesFor(ProcessMessages),
      view_(view),
      dialogs_(dialogs),
      environment_(environment),
      makeEngine_(std::move(makeEngine)),
      keys_(keys) {
  fallTimer_.OnTimer = [this] { FallTick(); };
}

GameSession::~GameSession() = default;

// ---- settings ----

GameSession::Rebuild GameSession::LoadSettings() {
  state_.Load(SettingsPath);
  fallTimer_.SetEnabled(false);
  Rebuild r;
  r.FirstRun = !well_ || !preview_;
  r.Engines = r.FirstRun || applied_.GetGameType() != state_.GetGameType() ||
              applied_.Tournament != state_.Tournament || applied_.GetSize() != state_.GetSize();
  r.Window =
      r.FirstRun || ((applied_.GetSize() == GameState::Large) != (state_.GetSize() == GameState::Large));
  return r;
}

void GameSession::PrepareEngines(const Rebuild& rebuild) {
  if (rebuild.Engines) CreateEngines();
  well_->Diagonal = state_.GetDiagonal();
}

void GameSession::CreateEngines() {
  recorder_.Abandon();  // its engine goes
  well_.reset();
  preview_.reset();
  const int type = state_.GetGameType();
  const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(type)];
  const engine::WellSize well = engine::WellSizeOf(setup.Grid, state_.GetSize());
  // The well's clock readings deal its pieces: the replay keeps each one.
  engine::Environment recorded = environment_;
  recorded.Clock = [this, clock = environment_.Clock] {
    const std::uint32_t reading = clock();
    recorder_.ClockRead(reading);
    return reading;
  };
  well_ = makeEngine_(recorded, type, well.Cols, well.Rows, false);
  const int board = setup.PreviewBoard;
  preview_ = makeEngine_(environment_, type, board, board, true);
  well_->OnEvent = [this](GravokRoot& sender, EventCode code, std::int32_t argument) {
    EngineEvent(sender, code, argument);
  };
}

void GameSession::StartOrRedraw(const Rebuild& rebuild) {
  if (rebuild.Engines || rebuild.Window) {
    // The preview shows the first next piece once the window places it.
    preview_->DrawEnabled = false;
    StartGame();
    well_->DrawPiece();
    preview_->DrawEnabled = true;
  } else {
    well_->DrawWell();
    well_->DrawPiece();
  }
}

void GameSession::FinishApply() {
  fallTimer_.SetInterval(1);
  fallTimer_.SetEnabled(true);
  // Settings a game goes on with, then the fall's new count.
  recorder_.NoteSetting(replay::Op::Speed, state_.GetSpeed());
  recorder_.NoteSetting(replay::Op::Diagonal, well_->Diagonal);
  recorder_.NoteSetting(replay::Op::DropMode, state_.DropDown);
  recorder_.Note(replay::Op::Apply);
  view_.Report(Change::Timers);
  applied_.AssignEffective(state_);
}

// ---- the game ----

void GameSession::TogglePause() {
  paused_ = !paused_;
  view_.Report(Change::PauseText);
  view_.Report(Change::Timers);
}

void GameSession::ToggleSound() {
  state_.SoundOn = !state_.SoundOn;
  state_.Save(SettingsPath);
}

void GameSession::ToggleDropMode() {
  state_.DropDown = !state_.DropDown;
  state_.Save(SettingsPath);
  recorder_.NoteSetting(replay::Op::DropMode, state_.DropDown);
}

void GameSession::NewGame() { StartGame(); }

void GameSession::StartGame() {
  replay::Header start;
  start.GameType = state_.GetGameType();
  start.Cols = well_->Cols;
  start.Rows = well_->Rows;
  start.Diagonal = well_->Diagonal;
  const engine::RulesState rules = engine::RulesState::Current();
  start.RandomState = rules.Random;
  start.ZigzagPhase = rules.ZigzagPhase;
  recorder_.Begin(start, environment_.Clock);
  if (fallTimer_.Held()) recorder_.Note(replay::Op::Hold);
  recorder_.Record(replay::Op::NewGame, 0, [this] {
    well_->NewGame();
    return 1;
  });
  // The new game read the settings afresh: these are the ones it plays.
  if (recorder_.Recording()) {
    replay::Header& header = recorder_.Start();
    header.Speed = state_.GetSpeed();
    header.Preview = state_.GetShowNext();
    header.OneTouchDrop = state_.DropDown;
    header.Tournament = state_.Tournament;
  }
}

int GameSession::Turn() {
  return recorder_.Record(replay::Op::Rotate, 1, [this] { return well_->Rotate(1); });
}

int GameSession::StepSideways(int dx) {
  return recorder_.Record(replay::Op::Side, dx, [this, dx] { return well_->MoveSideways(dx); });
}

int GameSession::StepDown(replay::Op op) {
  return recorder_.Record(op, 1, [this] { return well_->MoveDown(1); });
}

// ---- keys ----

bool GameSession::KeyDown(int virtualKey) {
  if (virtualKey == 0 || !well_) return false;
  const bool over = well_->GameOver;
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.VirtualKey != virtualKey) continue;
    bool acts = false;
    switch (binding.Condition) {
      case When::Playing: acts = !over && !paused_; break;
      case When::PlayingTraining: acts = !over && !paused_ && !state_.Tournament; break;
      case When::PlayingNoDrop: acts = !over && !paused_ && !dropInProgress_; break;
    }
    if (acts) binding.Action(*this, virtualKey);
    return acts;
  }
  return false;
}

void GameSession::KeyPressed(int virtualKey) {
  // A drop key still held from the previous piece: its repeats are not a new
  // request to drop.
  if (IsDropKey(virtualKey) && dropKeyLock_) return;
  KeyDown(virtualKey);
}

void GameSession::KeyReleased(int virtualKey, bool autoRepeat) {
  // Only a real release frees the lock. A held key sends releases between
  // its repeated presses; they are flagged as auto-repeat, but on X11 the
  // flag is a guess that fails on a busy desktop, so the key's own state
  // has the last word.
  if (IsDropKey(virtualKey) && !autoRepeat && !keys_.IsDown(KeyStateOf(virtualKey))) dropKeyLock_ = false;
}

void GameSession::ReplacePiece() {
  recorder_.Record(replay::Op::Swap, 0, [this] {
    well_->ErasePiece();
    well_->SpawnPiece(well_->NextKind);
    well_->DrawPiece();
    return 1;
  });
  view_.Report(Change::PieceReplaced);
}

void GameSession::KeyboardDrop(int virtualKey) {
  const int y0 = well_->PieceY;
  if (dropInProgress_) return;
  dropInProgress_ = true;
  const bool timerWasOn = fallTimer_.Enabled();
  fallTimer_.SetEnabled(false);

  std::uint32_t t = platform::TickCount();
  bool ok = StepDown(replay::Op::Drop) != 0;
  bool landed = !ok;
  const bool allTheWay =
      state_.DropDown || virtualKey == vk::Space || virtualKey == vk::Enter || virtualKey == vk::Execute;
  if (ok && well_->PieceY > y0 && allTheWay) {
    for (;;) {
      // Events are handled between the steps, so the engine may be rebuilt
      // meanwhile: always go through well_ afresh.
      const int before = well_->PieceY;
      if (StepDown(replay::Op::Drop) == 0) {
        landed = true;
        break;
      }
      const std::uint32_t elapsed = platform::TickCount() - t;
      if (elapsed < kDropStepMs) ProcessMessagesFor(static_cast<int>(kDropStepMs - elapsed));
      t = platform::TickCount();
      // A new game or a replaced piece came in between.
      if (!well_ || well_->PieceY <= before) break;
    }
  }

  if (paused_ || !view_.HasKeyboardFocus()) view_.Report(Change::PauseText);
  dropInProgress_ = false;
  if (landed) fallTimer_.SetInterval(1);
  fallTimer_.SetEnabled(timerWasOn);
  recorder_.Note(replay::Op::Dropped);
}

// Keypad minus and plus change the speed shift by one step, unless that
// would pass the timer's slow or fast limit.
void GameSession::ShiftSpeed(int step, int refusedLimit) {
  const int shift = state_.GetSpeedShift();
  state_.SetSpeedShift(shift + step);
  // Tournament play and "Full manual" keep no shift: the keys change
  // nothing, not even the interval of a timer just set to step at once.
  if (state_.GetSpeedShift() == shift) return;
  if (FallInterval() == refusedLimit) state_.SetSpeedShift(shift);
  recorder_.NoteSetting(replay::Op::Shift, state_.GetSpeedShift());
  view_.Report(Change::Labels);
}

// ---- the fall ----

void GameSession::FallTick() {
  if (!FallCanStep()) {
    // A tick that came before the timer was held: hold it now, keeping its
    // interval for when the game can go on.
    view_.Report(Change::Timers);
    return;
  }
  StepDown(replay::Op::Fall);
  FallInterval();
}

int GameSession::FallInterval() {
  const int mode = state_.GetSpeed();
  const int digit = mode == GameState::Random ? engine::Rand() % 10 : 0;
  const auto interval = ComputeFallInterval(mode, well_ ? well_->Lines : 0, state_.GetSpeedShift(), digit);
  if (mode == GameState::FullManual) fallTimer_.SetEnabled(false);
  if (!interval) return 0;
  if (well_ && fallTimer_.Enabled() && *interval < kFastestFall) {
    fallTimer_.SetInterval(kFastestFall);
    return -1;
  }
  if (fallTimer_.Enabled() && *interval > kSlowestFall) {
    fallTimer_.SetInterval(kSlowestFall);
    return +1;
  }
  fallTimer_.SetInterval(*interval);
  return 0;
}

bool GameSession::FallCanStep() const { return view_.IsWindowActive() && !paused_ && Running(); }

void GameSession::HoldFallUnlessItCanStep() {
  const bool hold = !FallCanStep();
  if (hold != fallTimer_.Held()) recorder_.Note(hold ? replay::Op::Hold : replay::Op::Release);
  fallTimer_.SetHeld(hold);
}

// ---- what the window shows over the well ----

QString GameSession::PauseText(bool focused) const {
  if (paused_) return QStringLiteral("PAUSED");
  if (!focused && !dialogOpen_) return QStringLiteral("CLICK HERE TO CONTINUE");
  return {};
}

// ---- the engine's events ----

void GameSession::PlaySound(const QString& file, bool interrupt) {
  if (state_.SoundOn) view_.PlaySound(file, interrupt);
}

void GameSession::EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument) {
  switch (code) {
    case EventCode::EvRepaint: view_.Report(Change::WellRepainted); break;
    case EventCode::EvLinesRemoved:
      recorder_.Note(replay::Op::Lines, argument);
      PlaySound(QStringLiteral("clear.wav"), true);
      view_.Report(Change::LinesRemoved);
      view_.Report(Change::Labels);
      break;
    case EventCode::EvShift:
    case EventCode::EvFall:
    case EventCode::EvRotate: PlaySound(QStringLiteral("move.wav"), false); break;
    case EventCode::EvNewPiece:
      recorder_.Note(replay::Op::Piece, sender.Kind, sender.NextKind);
      NewPieceCame();
      break;
    case EventCode::EvNewGame: NewGameBegan(); break;
    case EventCode::EvGameOver:
      // The replay is complete before anyone is asked to save the score.
      recorder_.Finish(sender.Score, sender.Lines);
      PlaySound(QStringLiteral("GameOver.wav"), true);
      view_.Report(Change::Labels);
      GameOverFlow();
      break;
  }
}

void GameSession::NewPieceCame() {
  // A drop key held as the piece appears does not drop it: the key must be
  // let go first.
  dropKeyLock_ = AnyDropKeyDown(keys_);
  view_.Report(Change::NextPiece);
  // Without a fall the new piece steps into the well by itself.
  if (Running() && state_.GetSpeed() == GameState::FullManual) StepDown(replay::Op::Step);
}

void GameSession::NewGameBegan() {
  dropKeyLock_ = false;
  PlaySound(QStringLiteral("new.wav"), true);
  paused_ = false;
  state_.SetSpeedShift(0);
  state_.Load(SettingsPath);
  fallTimer_.SetEnabled(true);
  view_.Report(Change::Timers);
  view_.Report(Change::Labels);
  view_.Report(Change::MenuButtons);
  // The cleared well is on screen at once, not only with the first fall.
  view_.Report(Change::NewGameShown);
}

void GameSession::GameOverFlow() {
  fallTimer_.SetEnabled(false);
  view_.Report(Change::GameStopped);
  const DialogScope dialog(*this);
  const int score = well_->Score;
  if (score < 1)
    dialogs_.TellGameOver();
  else
    dialogs_.OfferToSaveScore(score);
}
