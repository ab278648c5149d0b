// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of playing: keys go to the session, what it reports
// comes to the screen, and the end of a game asks the player.

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "components/Eyes.h"
#include "components/imagebtn.h"
#include "desktop/Messages.h"
#include "scores/ScoreBook.h"
#include "scores/ui/Name.h"
#include "session/FinishedGame.h"
#include "session/Keys.h"
#include "sound/Sound.h"
#include "window/MainWindow.h"

namespace {

// "Game over! Your score is N" and how to save it.
QString GameOverText(int score) {
  return QStringLiteral("Game over! Your score is ") + QString::number(score) +
         QStringLiteral("\nTo save this result in local score table ") +
         QStringLiteral("enter your name in edit field below and press button ") +
         QStringLiteral("\"Yes\".\nPress button \"No\" to cancel.");
}

void Click(TImageButton* b) {
  if (b) b->SimulateClick();
}

}  // namespace

void TfmMain::keyPressEvent(QKeyEvent* event) { session_.KeyPressed(VirtualKeyOf(*event)); }

void TfmMain::keyReleaseEvent(QKeyEvent* event) {
  session_.KeyReleased(VirtualKeyOf(*event), event->isAutoRepeat());
}

// The function keys and the pause keys act as the buttons they stand for.
void TfmMain::RunCommand(GameSession::Command command) {
  using Command = GameSession::Command;
  switch (command) {
    case Command::Help: btHelpClick(); break;
    case Command::NewGame: Click(btNew); break;
    case Command::Options: Click(btOption); break;
    case Command::Scores: Click(btScore); break;
    case Command::Sound: Click(btSound); break;
    case Command::Minimise: btHideClick(); break;
    case Command::Close: btCloseClick(); break;
    case Command::Pause: Click(btPause); break;
  }
}

void TfmMain::Report(GameSession::Change change) {
  using Change = GameSession::Change;
  const bool bee = !session_.State().GetShowNext();
  switch (change) {
    case Change::WellRepainted: {
      GravokRoot& well = *session_.Well();
      const bool visible = VisibleOnScreen();
      ShowWellChanges(true);
      // The bee follows the falling piece with its eyes.
      if (visible && bee) {
        int column = well.PieceX;
        int row = well.PieceY;
        const QPoint p = well.CellOrigin(column, row);
        EyesLook(&p, false);
      }
      break;
    }
    case Change::PieceReplaced: ShowWellChanges(false); break;
    case Change::NewGameShown:
      if (VisibleOnScreen()) ShowWellChanges(true);
      break;
    case Change::LinesRemoved:
      if (bee) EyesLook(nullptr, true);
      break;
    case Change::GameStopped:
      if (bee) EyesLook(nullptr, false);
      SyncTimers();  // the bee follows the pointer from now on
      break;
    case Change::NextPiece: ShowNextPiece(false); break;
    case Change::Labels: UpdateLabels(); break;
    case Change::PauseText: RefreshPauseText(); break;
    case Change::Timers: SyncTimers(); break;
    case Change::MenuButtons: SyncMenuButtons(); break;
  }
}

// Copies what the well engine drew since the last time to the screen (or,
// unless onlyIfVisible, has it painted when the window shows again).
void TfmMain::ShowWellChanges(bool onlyIfVisible) {
  GravokRoot& well = *session_.Well();
  if (!onlyIfVisible || VisibleOnScreen()) CopyToScreen(well.DirtyRect);
  well.DirtyRect = {};
}

void TfmMain::PlaySound(const QString& file, bool interrupt) {
  if (!sound_) sound_ = std::make_unique<sound::SoundPlayer>(SoundFolder);
  sound_->Play(file,
               interrupt ? sound::SoundPlayer::Mode::Interrupt : sound::SoundPlayer::Mode::DoNotInterrupt);
}

void TfmMain::TellGameOver() { desktop::ShowMessage(this, QStringLiteral("Game is over!")); }

void TfmMain::OfferToSaveScore(int score) {
  TfmName* name = dialogs_.Name();
  if (!name) return;
  name->lbInfo->setText(GameOverText(score));
  if (name->exec() != TfmName::Yes) return;
  scores_.Add(session::FinishedGameOf(session_.State(), score, name->cbName->currentText()));
}

void TfmMain::RefreshPauseText() {
  GravokRoot* well = session_.Well();
  if (!well) return;
  const bool focused = hasFocus();
  // A text wider than the board reaches past it onto the plate and the
  // background, which DrawWell does not cover: put back what it covered.
  if (!PauseTextRect.IsEmpty()) {
    QPainter p(&BackBuffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(PauseTextRect.ToQRect().topLeft(), pauseUnder_);
  }
  pauseUnder_ = QImage();
  well->DrawWell();
  if (!session_.HidesPiece(focused)) well->DrawPiece();
  if (VisibleOnScreen())
    CopyToScreen(well->DirtyRect);
  else
    Invalidate(well->DirtyRect);
  well->DirtyRect = {};
  PauseTextRect = {};

  if (const QString text = session_.PauseText(focused); !text.isEmpty()) {
    // The largest size up to 16 px that fits the narrowest board.
    QFont font = pauseFont_;
    for (int px = 16; px > 8; --px) {
      font.setPixelSize(px);
      if (QFontMetrics(font).horizontalAdvance(text) + 8 <= well->BoardWidth()) break;
    }
    QPainter p(&BackBuffer);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const canvas::Rect& g = GlassRect;
    PauseTextRect = {g.Left + (g.Width() - tw) / 2, g.Top + (g.Height() - th) / 2,
                     g.Left + (g.Width() + tw) / 2, g.Top + (g.Height() + th) / 2};
    const qreal dpr = BackBuffer.devicePixelRatio();
    const QRect r = PauseTextRect.ToQRect();
    pauseUnder_ = BackBuffer.copy(QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect());
    p.fillRect(PauseTextRect.ToQRect(), ringColour_);
    p.setPen(QColor(0x80, 0, 0));
    p.drawText(PauseTextRect.ToQRect(), Qt::AlignCenter, text);
    p.end();
    CopyToScreen(PauseTextRect);
  }
  if (VisibleOnScreen()) PaintInvalidNow();
}
