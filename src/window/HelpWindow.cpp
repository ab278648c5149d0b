// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/HelpWindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "desktop/Messages.h"
#include "files/Paths.h"

void HelpWindow::Show() {
  const QString page = files::FindDataFile(QStringLiteral("hgravok.html"));
  if (page.isEmpty()) {
    desktop::ShowMessage(&game_, QStringLiteral("The help file \"hgravok.html\" was not found."));
    return;
  }
  if (!browser_) {
    browser_ = new QTextBrowser(&game_);
    browser_->setWindowFlags(Qt::Window);
    browser_->setAttribute(Qt::WA_DeleteOnClose);
    browser_->setWindowTitle(QStringLiteral("Vantorel Gravok Cup Help"));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser_);
    QObject::connect(escape, &QShortcut::activated, browser_, [this] {
      browser_->close();
      // The keyboard goes back to the game, or to the dialog that holds it:
      // without a window manager nothing else would hand it on.
      QWidget* next = QApplication::activeModalWidget();
      (next ? next : &game_)->activateWindow();
    });
    browser_->setOpenExternalLinks(true);
    browser_->resize(640, 560);
    browser_->setSource(QUrl::fromLocalFile(page));
  }
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

void HelpWindow::Close() {
  if (browser_) browser_->close();
}
