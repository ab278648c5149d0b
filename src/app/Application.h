// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object. Every exception that escapes an event handler
// ends here and is shown to the player in a message box with its text; the
// game then goes on.
class GravokApplication : public QApplication {
 public:
  GravokApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
