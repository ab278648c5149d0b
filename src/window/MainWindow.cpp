// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's birth and death, and the window events that are not a
// role of their own (focus, activation, the keyboard).

#include "window/MainWindow.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "components/imagebtn.h"
#include "desktop/WindowSystem.h"
#include "gamepad/Gamepad.h"
#include "session/Keys.h"
#include "sound/Sound.h"

TfmMain::TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, QWidget* parent)
    : TfmMain(keys, scores, GameEngineEnvironment(keys), parent) {}

TfmMain::TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, engine::Environment engines,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      engines_(std::move(engines)),
      backBuffer_(*this),
      column_(*this, backBuffer_, layout_, session_),
      cells_(devicePixelRatioF()),
      buttons_(
          *this, [this](TImageButton& sender) { MenuButtonClick(sender); },
          [this](MenuButtons::Command command) { WindowButtonClick(command); }),
      timers_(*this, session_, column_),
      help_(*this),
      scores_(scores),
      startSystemMove_([this] { return windowHandle() && windowHandle()->startSystemMove(); }),
      isActive_([this] { return isActiveWindow(); }),
      session_(
          *this, *this, engines_,
          [this](const engine::Environment& environment, int gameType, int cols, int rows, bool preview) {
            return NewEngine(environment, gameType, cols, rows, preview);
          },
          keys) {
  setWindowTitle(QStringLiteral("Vantorel Gravok Cup"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Where the mask does not cut the picture, the corners outside the
  // hexagon are painted transparent instead; that needs a window with an
  // alpha channel from the start.
  if (!desktop::MaskShapesPicture()) setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
  resize(792, 576);
  // The pointer's motion wakes the bee's eyes while the game rests.
  setMouseTracking(true);
}

TfmMain::~TfmMain() = default;

void TfmMain::focusInEvent(QFocusEvent* event) {
  RefreshPauseText();
  QWidget::focusInEvent(event);
}

void TfmMain::focusOutEvent(QFocusEvent* event) {
  RefreshPauseText();
  QWidget::focusOutEvent(event);
}

bool TfmMain::event(QEvent* event) {
  // Losing the window to another application does not always move the
  // keyboard focus inside it; the pause text follows activation as well.
  if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowActivate) {
    const bool result = QWidget::event(event);
    RefreshPauseText();
    SyncTimers();
    if (pads_) pads_->SetWindowActive(IsWindowActive());
    return result;
  }
  // With a pad present, SDL takes some milliseconds to load: after the
  // first frame.
  if (event->type() == QEvent::Paint && !pads_) QTimer::singleShot(0, this, [this] { StartPads(); });
  return QWidget::event(event);
}

// The window's own keys press its buttons, which then animate and act as
// for a click; every other key is the game's.
void TfmMain::keyPressEvent(QKeyEvent* event) {
  if (TImageButton* button = buttons_.ButtonForKey(event->key(), session_.Running())) {
    button->SimulateClick();
    return;
  }
  session_.KeyPressed(VirtualKeyOf(*event));
}

void TfmMain::keyReleaseEvent(QKeyEvent* event) {
  session_.KeyReleased(VirtualKeyOf(*event), event->isAutoRepeat());
}
