// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <exception>

#include "desktop/Messages.h"

GravokApplication::GravokApplication(int& argc, char** argv) : QApplication(argc, argv) {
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
    desktop::ShowMessage(activeWindow(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    desktop::ShowMessage(activeWindow(), QStringLiteral("Unexpected error."));
  }
  return false;
}
