// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture buttons do, and closing the window.

#include <QCloseEvent>

#include "components/imagebtn.h"
#include "desktop/Messages.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"
#include "window/MainWindow.h"

void TfmMain::SyncMenuButtons() {
  const GameState& state = session_.State();
  buttons_.SyncMenuButtons(
      {.Paused = session_.Paused(), .SoundOn = state.SoundOn, .CautiousDrop = !state.DropDown});
}

void TfmMain::MenuButtonClick(TImageButton& sender) {
  // With the bee on show, it turns to look at the button that was clicked.
  if (!session_.State().GetShowNext()) {
    const QPoint corner = sender.pos();
    column_.Look(&corner, true);
  }

  if (const std::optional<int> type = buttons_.GameTypeOf(sender)) {
    ChangeGameType(sender, *type);
    return;
  }
  using Command = MenuButtons::Command;
  const std::optional<Command> command = buttons_.CommandOf(sender);
  if (!command) return;
  switch (*command) {
    case Command::Sound: session_.ToggleSound(); break;
    case Command::NewGame:
      if (AskUnlessIdle(QStringLiteral("Start new game?"))) session_.NewGame();
      break;
    case Command::Pause: session_.TogglePause(); break;
    case Command::Scores: ShowScoreTable(); break;
    case Command::Options: ShowOptions(); break;
    case Command::DropMode: session_.ToggleDropMode(); break;
    case Command::Help:  // the window buttons have handlers of their own
    case Command::Minimise:
    case Command::Close: break;
  }
}

void TfmMain::WindowButtonClick(MenuButtons::Command command) {
  using Command = MenuButtons::Command;
  switch (command) {
    case Command::Help: btHelpClick(); break;
    case Command::Minimise: btHideClick(); break;
    case Command::Close: btCloseClick(); break;
    default: break;
  }
}

// A click on the selected type keeps it selected; another type replaces a
// running game only when the player agrees, and otherwise the buttons show
// the current type again.
void TfmMain::ChangeGameType(TImageButton& sender, int gameType) {
  if (gameType == session_.State().GetGameType()) {
    sender.SetFrameIndex(sender.LastFrame());
    sender.Down = true;
    return;
  }
  if (AskUnlessIdle(QStringLiteral("Cancel current game?"))) {
    session_.State().SetGameType(gameType);
    ApplySettings();
  } else {
    sender.SetFrameIndex(sender.FirstFrame());
    sender.Down = false;
    buttons_.SyncTypeButtons(session_.State().GetGameType());
  }
}

bool TfmMain::AskUnlessIdle(const QString& question) {
  const GameSession::DialogScope dialog(session_);
  return !session_.Running() || desktop::AskYesNo(this, question);
}

void TfmMain::ShowScoreTable() {
  const GameSession::DialogScope dialog(session_);
  if (TfmScore* table = dialogs_.Score())
    table->exec();
  else
    desktop::ShowMessage(this, QStringLiteral("The score table is not available."));
}

void TfmMain::ShowOptions() {
  TfmOptions* options = dialogs_.Options();
  if (!options) return;
  {
    const GameSession::DialogScope dialog(session_);
    options->exec();
  }
  if (options->Changed) ApplySettings();
}

bool TfmMain::FormCloseQuery() { return AskUnlessIdle(QStringLiteral("Cancel current game?")); }

void TfmMain::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    help_.Close();
    event->accept();
  } else {
    event->ignore();
  }
}
