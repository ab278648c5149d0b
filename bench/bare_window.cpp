// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of scripts/measure-window.sh: the least a Qt Widgets program
// can be, an empty window of the game window's size, so the game's start-up,
// memory and idle CPU can be read as ratios to it on any machine.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt Window"));
  window.resize(576, 499);
  window.show();
  return app.exec();
}
