// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-scores: lists, adds to and checks the game's score file. See the
// README for its commands.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "ScoresTool.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return scorestool::Run(QCoreApplication::arguments().mid(1), out, err);
}
