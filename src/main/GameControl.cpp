// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the game: keys, the fall timer, the engine's events, the pause
// text and the end of a game.

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <array>

#include "components/Eyes.h"
#include "components/imagebtn.h"
#include "main/FallInterval.h"
#include "main/Keys.h"
#include "main/main.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Messages.h"
#include "platform/RandomSequence.h"
#include "platform/Sound.h"
#include "scores/AddScore.h"
#include "scores/ui/Name.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"

namespace {

// When a key of the table acts.
enum class When {
  Always,
  NotOver,          // the game is not over
  Playing,          // not over and not paused
  PlayingTraining,  // ... and not a tournament game
  PlayingNoDrop,    // ... and no keyboard drop running
};

struct KeyBinding {
  int VirtualKey;
  When Condition;
  void (*Action)(TfmMain& w, int virtualKey);
};

void Click(TImageButton* b) {
  if (b) b->SimulateClick();
}

void MoveBy(TfmMain& w, int dx) { w.WellEngine->MoveSideways(dx); }

// Keypad minus and plus change the speed shift by one step, unless that
// would pass the timer's slow or fast limit.
void ShiftSpeed(TfmMain& w, int step, int refusedLimit) {
  const int shift = w.State.GetSpeedShift();
  w.State.SetSpeedShift(shift + step);
  if (w.FallInterval() == refusedLimit) w.State.SetSpeedShift(shift);
  w.UpdateLabels();
}

// Tested in this order; the first matching key acts.
const std::array<KeyBinding, 25> kKeyTable = {{
    {vk::F1, When::Always, [](TfmMain& w, int) { w.btHelpClick(); }},
    {vk::F2, When::Always, [](TfmMain& w, int) { Click(w.btNew); }},
    {vk::F3, When::Always, [](TfmMain& w, int) { Click(w.btOption); }},
    {vk::F4, When::Always, [](TfmMain& w, int) { Click(w.btScore); }},
    {vk::F5, When::Always, [](TfmMain& w, int) { Click(w.btSound); }},
    {vk::F9, When::Always, [](TfmMain& w, int) { w.btHideClick(); }},
    {vk::F10, When::Always, [](TfmMain& w, int) { w.btCloseClick(); }},
    {vk::End, When::NotOver, [](TfmMain& w, int) { Click(w.btPause); }},
    {vk::Pause, When::NotOver, [](TfmMain& w, int) { Click(w.btPause); }},
    {vk::Escape, When::PlayingTraining, [](TfmMain& w, int) { w.ReplacePiece(); }},
    {vk::Up, When::Playing, [](TfmMain& w, int) { w.WellEngine->Rotate(1); }},
    {vk::Numpad8, When::Playing, [](TfmMain& w, int) { w.WellEngine->Rotate(1); }},
    {vk::Numpad5, When::Playing, [](TfmMain& w, int) { w.WellEngine->Rotate(1); }},
    {vk::Left, When::Playing, [](TfmMain& w, int) { MoveBy(w, -1); }},
    {vk::Numpad4, When::Playing, [](TfmMain& w, int) { MoveBy(w, -1); }},
    {vk::Right, When::Playing, [](TfmMain& w, int) { MoveBy(w, +1); }},
    {vk::Numpad6, When::Playing, [](TfmMain& w, int) { MoveBy(w, +1); }},
    {vk::Subtract, When::Playing, [](TfmMain& w, int) { ShiftSpeed(w, -1, +1); }},
    {vk::Add, When::Playing, [](TfmMain& w, int) { ShiftSpeed(w, +1, -1); }},
    {vk::Down, When::PlayingNoDrop, [](TfmMain& w, int k) { w.KeyboardDrop(k); }},
    {vk::Numpad2, When::PlayingNoDrop, [](TfmMain& w, int k) { w.KeyboardDrop(k); }},
    {vk::Space, When::PlayingNoDrop, [](TfmMain& w, int k) { w.KeyboardDrop(k); }},
    {vk::Enter, When::PlayingNoDrop, [](TfmMain& w, int k) { w.KeyboardDrop(k); }},
    {vk::Execute, When::PlayingNoDrop, [](TfmMain& w, int k) { w.KeyboardDrop(k); }},
    {0, When::Always, nullptr},
}};

// "Game over! Your score is N" and how to save it.
QString GameOverText(int score) {
  return QStringLiteral("Game over! Your score is ") + QString::number(score) +
         QStringLiteral("\nTo save this result in local score table ") +
         QStringLiteral("enter your name in edit field below and press button ") +
         QStringLiteral("\"Yes\".\nPress button \"No\" to cancel.");
}

}  // namespace

bool TfmMain::FormKeyDown(int virtualKey) {
  if (virtualKey == 0 || !WellEngine) return false;
  const bool over = WellEngine->GameOver;
  for (const KeyBinding& binding : kKeyTable) {
    if (!binding.Action || binding.VirtualKey != virtualKey) continue;
    bool acts = false;
    switch (binding.Condition) {
      case When::Always: acts = true; break;
      case When::NotOver: acts = !over; break;
      case When::Playing: acts = !over && !Paused; break;
      case When::PlayingTraining: acts = !over && !Paused && !State.Tournament; break;
      case When::PlayingNoDrop: acts = !over && !Paused && DropInProgress == 0; break;
    }
    if (acts) binding.Action(*this, virtualKey);
    return acts;
  }
  return false;
}

void TfmMain::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  // A drop key still held from the previous piece: its repeats are not a new
  // request to drop.
  if (IsDropKey(key) && DropKeyLock) return;
  FormKeyDown(key);
}

void TfmMain::keyReleaseEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  // Only a real release frees the lock. A held key sends releases between
  // its repeated presses; they are flagged as auto-repeat, but on X11 the
  // flag is a guess that fails on a busy desktop, so the key's own state
  // has the last word.
  if (IsDropKey(key) && !event->isAutoRepeat() && !platform::IsKeyDown(KeyStateOf(key))) DropKeyLock = false;
}

// Escape in training: the falling piece gives way to the next one.
void TfmMain::ReplacePiece() {
  WellEngine->ErasePiece();
  WellEngine->SpawnPiece(WellEngine->NextKind);
  WellEngine->DrawPiece();
  CopyToScreen(WellEngine->DirtyRect);
  WellEngine->DirtyRect = {};
}

void TfmMain::KeyboardDrop(int virtualKey) {
  const int y0 = WellEngine->PieceY;
  if (DropInProgress) return;
  DropInProgress = 1;
  const bool timerWasOn = Timer1.Enabled();
  Timer1.SetEnabled(false);

  std::uint32_t t = platform::TickCount();
  bool ok = WellEngine->MoveDown(1) != 0;
  bool landed = !ok;
  const bool allTheWay =
      State.DropDown || virtualKey == vk::Space || virtualKey == vk::Enter || virtualKey == vk::Execute;
  if (ok && WellEngine->PieceY > y0 && allTheWay) {
    for (;;) {
      // Messages are handled between the steps, so the engine may be
      // rebuilt meanwhile: always go through WellEngine afresh.
      const int before = WellEngine->PieceY;
      if (WellEngine->MoveDown(1) == 0) {
        landed = true;
        break;
      }
      const std::uint32_t elapsed = platform::TickCount() - t;
      if (elapsed < 50) ProcessMessagesFor(static_cast<int>(50 - elapsed));
      t = platform::TickCount();
      // A new game or a replaced piece came in between.
      if (!WellEngine || WellEngine->PieceY <= before) break;
    }
  }

  if (Paused || !hasFocus()) RefreshPauseText();
  DropInProgress = 0;
  if (landed) Timer1.SetInterval(1);
  Timer1.SetEnabled(timerWasOn);
}

void TfmMain::Timer1Timer() {
  if (!FallCanStep()) {
    // A tick that came before the timer was held: hold it now, keeping its
    // interval for when the game can go on.
    SyncTimers();
    return;
  }
  WellEngine->MoveDown(1);
  FallInterval();
}

int TfmMain::FallInterval() {
  const int mode = State.GetSpeed();
  const int digit = mode == GameState::Random ? platform::Rand() % 10 : 0;
  const auto interval =
      ComputeFallInterval(mode, WellEngine ? WellEngine->Lines : 0, State.GetSpeedShift(), digit);
  if (mode == GameState::FullManual) Timer1.SetEnabled(false);
  if (!interval) return 0;
  if (WellEngine && Timer1.Enabled() && *interval < kFastestFall) {
    Timer1.SetInterval(kFastestFall);
    return -1;
  }
  if (Timer1.Enabled() && *interval > kSlowestFall) {
    Timer1.SetInterval(kSlowestFall);
    return +1;
  }
  Timer1.SetInterval(*interval);
  return 0;
}

void TfmMain::PlaySound(const QString& file, bool interrupt) {
  if (!State.SoundOn) return;
  if (!sound_) sound_ = std::make_unique<platform::SoundPlayer>(SoundFolder);
  sound_->Play(
      file, interrupt ? platform::SoundPlayer::Mode::Interrupt : platform::SoundPlayer::Mode::DoNotInterrupt);
}

bool TfmMain::AnyDropKeyDown() const {
  using platform::Key;
  for (Key k : {Key::Down, Key::Numpad2, Key::Space, Key::Enter, Key::Execute})
    if (platform::IsKeyDown(k)) return true;
  return false;
}

void TfmMain::EngineEvent(GravokRoot& sender, EventCode code, std::int32_t) {
  switch (code) {
    case EventCode::EvRepaint: {
      const bool visible = VisibleOnScreen();
      if (visible) CopyToScreen(sender.DirtyRect);
      sender.DirtyRect = {};
      if (visible && !State.GetShowNext()) {
        int column = sender.PieceX;
        int row = sender.PieceY;
        const QPoint p = sender.CellOrigin(column, row);
        EyesLook(&p, false);
      }
      break;
    }
    case EventCode::EvLinesRemoved:
      PlaySound(QStringLiteral("clear.wav"), true);
      if (!State.GetShowNext()) EyesLook(nullptr, true);
      UpdateLabels();
      break;
    case EventCode::EvShift:
    case EventCode::EvFall:
    case EventCode::EvRotate: PlaySound(QStringLiteral("move.wav"), false); break;
    case EventCode::EvNewPiece:
      DropKeyLock = AnyDropKeyDown();
      ShowNextPiece(false);
      if (WellEngine && !WellEngine->GameOver && State.GetSpeed() == GameState::FullManual)
        WellEngine->MoveDown(1);
      break;
    case EventCode::EvNewGame:
      DropKeyLock = false;
      PlaySound(QStringLiteral("new.wav"), true);
      Paused = false;
      State.SetSpeedShift(0);
      State.Load(SettingsPath);
      Timer1.SetEnabled(true);
      SyncTimers();
      UpdateLabels();
      SyncMenuButtons();
      // The cleared well is on screen at once, not only with the first fall.
      if (VisibleOnScreen()) {
        CopyToScreen(sender.DirtyRect);
        sender.DirtyRect = {};
      }
      break;
    case EventCode::EvGameOver:
      PlaySound(QStringLiteral("GameOver.wav"), true);
      UpdateLabels();
      GameOverFlow();
      break;
  }
}

void TfmMain::GameOverFlow() {
  Timer1.SetEnabled(false);
  if (!State.GetShowNext()) EyesLook(nullptr, false);
  SyncTimers();  // the bee follows the pointer from now on
  DialogOpen = true;
  const int score = WellEngine->Score;
  if (score < 1) {
    platform::ShowMessage(this, QStringLiteral("Game is over!"));
    DialogOpen = false;
    return;
  }
  TfmName* name = dialogs_.Name;
  if (name) {
    name->lbInfo->setText(GameOverText(score));
    if (name->exec() == TfmName::Yes) {
      const QString player = name->cbName->currentText();
      QString info;
      if (!State.Tournament && dialogs_.Options) {
        info = QStringLiteral("Size=") + dialogs_.Options->cbSize->itemText(State.GetSize()) +
               QStringLiteral(", Speed=") + dialogs_.Options->cbSpeed->itemText(State.GetSpeed());
      }
      if (dialogs_.Score)
        dialogs_.Score->AddScore(State.GetGameType(), score, info, player, State.Tournament);
      else
        scores::AddScore(State.GetGameType(), score, info, player, State.Tournament);
    }
  }
  DialogOpen = false;
}

void TfmMain::RefreshPauseText() {
  if (!WellEngine) return;
  const bool away = !hasFocus();
  // A text wider than the board reaches past it onto the background, which
  // DrawWell does not cover: restore that first.
  if (!PauseTextRect.IsEmpty()) {
    const qreal dpr = BkGround.Picture.devicePixelRatio();
    const QRect r = PauseTextRect.ToQRect();
    QPainter p(&BackBuffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(r, BkGround.Picture, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
  }
  WellEngine->DrawWell();
  // A paused or unfocused tournament game hides its piece.
  if (!(State.Tournament && (Paused || away))) WellEngine->DrawPiece();
  if (VisibleOnScreen())
    CopyToScreen(WellEngine->DirtyRect);
  else
    Invalidate(WellEngine->DirtyRect);
  WellEngine->DirtyRect = {};
  PauseTextRect = {};

  if (Paused || (away && !DialogOpen)) {
    const QString text = Paused ? QStringLiteral("PAUSED") : QStringLiteral("CLICK HERE TO CONTINUE");
    // The largest size up to 16 px that fits the narrowest board.
    QFont font = pauseFont_;
    for (int px = 16; px > 8; --px) {
      font.setPixelSize(px);
      if (QFontMetrics(font).horizontalAdvance(text) + 8 <= WellEngine->BoardWidth()) break;
    }
    QPainter p(&BackBuffer);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const platform::Rect& g = GlassRect;
    PauseTextRect = {g.Left + (g.Width() - tw) / 2, g.Top + (g.Height() - th) / 2,
                     g.Left + (g.Width() + tw) / 2, g.Top + (g.Height() + th) / 2};
    p.fillRect(PauseTextRect.ToQRect(), ringColour_);
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(PauseTextRect.ToQRect(), Qt::AlignCenter, text);
    p.end();
    CopyToScreen(PauseTextRect);
  }
  if (VisibleOnScreen()) PaintInvalidNow();
}
