// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Application.h"

#include <QByteArray>
#include <cstdio>
#include <exception>

#include "platform/Messages.h"

namespace {

// A machine without sound makes the multimedia back end complain once per
// start; the game plays nothing there by design, so the notes are dropped.
QtMessageHandler previousHandler = nullptr;

void DropSoundDeviceNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && (text.startsWith(QLatin1String("PulseAudioService:")) ||
                               text.startsWith(QLatin1String("No audio device detected"))))
    return;
  if (previousHandler)
    previousHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

GravokApplication::GravokApplication(int& argc, char** argv) : QApplication(argc, argv) {
  previousHandler = qInstallMessageHandler(DropSoundDeviceNotes);
  setApplicationName(QStringLiteral("vantorel-gravok-cup"));
  // No display name: the desktop would append it to every window's caption
  // ("Score table — Vantorel Gravok Cup"). Each window names itself.
  setOrganizationName(QString());
  setDesktopFileName(QStringLiteral("vantorel-gravok-cup"));
}

bool GravokApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    platform::ShowMessage(activeWindow(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    platform::ShowMessage(activeWindow(), QStringLiteral("Unexpected error."));
  }
  return false;
}
