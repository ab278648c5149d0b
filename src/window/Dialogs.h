// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class QWidget;
namespace scores {
class ScoreBook;
}
class TfmOptions;
class TfmName;
class TfmScore;

// The game window's dialogs: options, player name and score table. Each is
// made the first time the window asks for it, as the window's Qt child (it
// goes with the window), and kept centred on it; a game that never opens
// one never builds it.
class GameDialogs {
 public:
  GameDialogs() = default;  // none at all: every request gives null
  // Makes each dialog on first request, as a child of window; the score
  // table shows the run's score book.
  GameDialogs(QWidget& window, scores::ScoreBook& scores) : window_(&window), scores_(&scores) {}
  // Dialogs made beforehand; a null one stays missing (tests take only the
  // dialogs they look at).
  GameDialogs(TfmOptions* options, TfmName* name, TfmScore* score);

  TfmOptions* Options();
  TfmName* Name();
  TfmScore* Score();

 private:
  // The dialog, made by make(window_) on first request.
  template <class Dialog, class Make>
  Dialog* Get(QPointer<Dialog>& dialog, Make make);

  QWidget* window_ = nullptr;            // null: nothing is made on request
  scores::ScoreBook* scores_ = nullptr;  // set with window_
  QPointer<TfmOptions> options_;
  QPointer<TfmName> name_;
  QPointer<TfmScore> score_;
};
