// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Messages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Seams.h"

namespace desktop {
namespace {

QString Title() { return QStringLiteral("Vantorel Gravok Cup"); }

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  if (const platform::BoxHook hook = platform::ActiveSeam(&platform::Seams::Boxes)) {
    hook(platform::BoxKind::Message, text);
    return;
  }
  // A plain box: the text and OK, no icon.
  QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& question) {
  if (const platform::BoxHook hook = platform::ActiveSeam(&platform::Seams::Boxes))
    return hook(platform::BoxKind::Question, question) == platform::Answer::Yes;
  return QMessageBox::question(parent, Title(), question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace desktop
