// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's birth and death, and the window events that are not a
// role of their own (focus, activation).

#include "window/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWindow>

#include "components/Eyes.h"
#include "components/Glow.h"
#include "components/PressSwallowingLabel.h"
#include "components/imagebtn.h"
#include "desktop/DialogLook.h"
#include "desktop/WindowSystem.h"
#include "gamepad/Gamepad.h"
#include "pictures/Pictures.h"
#include "sound/Sound.h"

namespace {

QLabel* NewLabel(QWidget* parent, int pixelHeight, bool bold, Qt::Alignment alignment) {
  auto* label = new PressSwallowingLabel(parent);
  QFont font = desktop::PixelFont("Arial", pixelHeight, bold);
  // Its texts are the game's own, a word or a number: the face has every
  // character, and no other faces are looked up to stand in for any.
  font.setStyleStrategy(QFont::NoFontMerging);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));  // maroon
  label->setPalette(palette);
  label->setAlignment(alignment);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

}  // namespace

TfmMain::TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      EngineEnvironment(GameEngineEnvironment(keys)),
      scores_(scores),
      session_(
          *this, *this, EngineEnvironment,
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

  pauseFont_ = QFont(QStringLiteral("Arial"));
  pauseFont_.setPixelSize(16);
  pauseFont_.setBold(true);

  lbScore = NewLabel(this, 24, true, Qt::AlignLeft | Qt::AlignVCenter);
  lbState = NewLabel(this, 16, false, Qt::AlignCenter);
  lbState->setWordWrap(true);
  // A soft pale glow behind the state's thin maroon letters lifts them off
  // the honeycomb's darker cell walls; their colour and face stay.
  lbState->setGraphicsEffect(new Glow(QColor(255, 244, 204, 150), 3, lbState));
  // Before the pictures: at the start they are being unpacked meanwhile on
  // the second core (CreateWindow).
  LoadLabelFace();

  LoadPictures();
  btHelp = NewWindowButton(QStringLiteral("btHelp"), &TfmMain::btHelpClick);
  btHide = NewWindowButton(QStringLiteral("btHide"), &TfmMain::btHideClick);
  btClose = NewWindowButton(QStringLiteral("btClose"), &TfmMain::btCloseClick);
  btHelp->setToolTip(QStringLiteral("Help (F1)"));
  btHide->setToolTip(QStringLiteral("Minimise (F9)"));
  btClose->setToolTip(QStringLiteral("Close (F10)"));

  // The eyes' timer runs only while the bee follows the pointer
  // (SyncTimers); pointer motion over any of the game's windows wakes it.
  EyesTimer.setInterval(200);
  connect(&EyesTimer, &QTimer::timeout, this, [this] { EyesTimerTimer(); });
  setMouseTracking(true);
  qApp->installEventFilter(this);

  StartSystemMove = [this] { return windowHandle() && windowHandle()->startSystemMove(); };
  IsActive = [this] { return isActiveWindow(); };
}

TfmMain::~TfmMain() = default;

// The state label's face is loaded with its first text, its layout shaped:
// the longest single step of the window's first frame (the font database,
// the face's file and tables), done here ahead of the text.
void TfmMain::LoadLabelFace() {
  (void)lbState->fontMetrics().horizontalAdvance(QStringLiteral("Tournament"));
}

TImageButton* TfmMain::NewWindowButton(const QString& picture, void (TfmMain::*handler)()) {
  auto* button = new TImageButton(this);
  button->SetPicture(pictures::RenderPicture(picture, devicePixelRatioF()));
  button->OnClick = [this, handler](TImageButton&) { (this->*handler)(); };
  button->show();
  return button;
}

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
