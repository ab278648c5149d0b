// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <optional>

#include "platform/Seams.h"

namespace desktop {
namespace {

QString Title() { return QStringLiteral("Vantorel Gravok Cup"); }

// The box's answer where nobody is asked: a test's, or a scripted run's.
std::optional<platform::Answer> Unattended(platform::BoxKind kind, const QString& text) {
  if (const platform::BoxHook hook = platform::ActiveSeam(&platform::Seams::Boxes)) return hook(kind, text);
  static const bool toStandardError = !qEnvironmentVariableIsEmpty("GRAVOK_BOXES_TO_STDERR");
  if (!toStandardError) return std::nullopt;
  std::fprintf(stderr, "%s: %s\n", kind == platform::BoxKind::Message ? "message" : "question",
               text.toLocal8Bit().constData());
  return kind == platform::BoxKind::Message ? platform::Answer::Ok : platform::Answer::No;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  if (Unattended(platform::BoxKind::Message, text)) return;
  // A plain box: the text and OK, no icon.
  QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, parent);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& question) {
  if (const auto answer = Unattended(platform::BoxKind::Question, question))
    return *answer == platform::Answer::Yes;
  return QMessageBox::question(parent, Title(), question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace desktop
