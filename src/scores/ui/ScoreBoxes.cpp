// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ui/ScoreBoxes.h"

#include <QApplication>
#include <QWidget>

#include "desktop/Messages.h"

namespace {

QWidget* Over() {
  // A modal dialog goes first, as it blocks input to the windows under it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // Null while no window of the game is active.
  return QApplication::activeWindow();
}

}  // namespace

// The parent is looked up per call, so no window pointer is kept.
void ScoreBoxes::Tell(const QString& message) { desktop::ShowMessage(Over(), message); }

bool ScoreBoxes::AskTryAgain(const QString& question) { return desktop::AskYesNo(Over(), question); }
