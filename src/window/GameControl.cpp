// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of playing: what the session reports comes to the
// screen, and the end of a game asks the player.

#include <QComboBox>
#include <QLabel>

#include "desktop/Messages.h"
#include "scores/ScoreBook.h"
#include "scores/ui/Name.h"
#include "session/FinishedGame.h"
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

}  // namespace

void TfmMain::Report(GameSession::Change change) {
  using Change = GameSession::Change;
  const bool bee = !session_.State().GetShowNext();
  switch (change) {
    case Change::WellRepainted: {
      GravokRoot& well = *session_.Well();
      const bool visible = backBuffer_.VisibleOnScreen();
      ShowWellChanges(true);
      // The bee follows the falling piece with its eyes.
      if (visible && bee) {
        int column = well.PieceX;
        int row = well.PieceY;
        const QPoint p = well.CellOrigin(column, row);
        column_.Look(&p, false);
      }
      break;
    }
    case Change::PieceReplaced: ShowWellChanges(false); break;
    case Change::NewGameShown:
      if (backBuffer_.VisibleOnScreen()) ShowWellChanges(true);
      break;
    case Change::LinesRemoved:
      if (bee) column_.Look(nullptr, true);
      break;
    case Change::GameStopped:
      if (bee) column_.Look(nullptr, false);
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
  if (!onlyIfVisible || backBuffer_.VisibleOnScreen()) backBuffer_.CopyToScreen(well.DirtyRect);
  well.DirtyRect = {};
}

void TfmMain::PlaySound(const QString& file, bool interrupt) {
  if (!sound_) sound_ = std::make_unique<sound::SoundPlayer>(soundFolder_);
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

// The well drawn afresh (in a paused or unfocused tournament game without
// its piece), then "PAUSED" or "CLICK HERE TO CONTINUE" over it, or nothing.
void TfmMain::RefreshPauseText() {
  GravokRoot* well = session_.Well();
  if (!well) return;
  const bool focused = hasFocus();
  backBuffer_.RemovePauseText();
  well->DrawWell();
  if (!session_.HidesPiece(focused)) well->DrawPiece();
  if (backBuffer_.VisibleOnScreen())
    backBuffer_.CopyToScreen(well->DirtyRect);
  else
    backBuffer_.Invalidate(well->DirtyRect);
  well->DirtyRect = {};

  // The text fits the narrowest board.
  if (const QString text = session_.PauseText(focused); !text.isEmpty())
    backBuffer_.ShowPauseText(text, layout_.GlassRect, well->BoardWidth());
  if (backBuffer_.VisibleOnScreen()) backBuffer_.PaintInvalidNow();
}
