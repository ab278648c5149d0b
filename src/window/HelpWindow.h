// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

class QTextBrowser;
class QWidget;

// The help page ("hgravok.html") in a window of its own, made the first time
// it is asked for and kept until it is closed. Escape closes it and gives
// the keyboard back to the game, or to the dialog that holds the game.
class HelpWindow {
 public:
  // The game window must outlive this.
  explicit HelpWindow(QWidget& game) : game_(game) {}

  // Shows the page and raises it; a message says so where there is none.
  void Show();
  void Close();

 private:
  QWidget& game_;
  QPointer<QTextBrowser> browser_;  // deletes itself when closed
};
