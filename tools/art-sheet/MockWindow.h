// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A still of the game window built from the art alone: the background, rim,
// well with a game in progress, preview or bee, labels and buttons, placed
// by the window's own layout code and the game's boards. It lets the art be judged as a player sees
// it without running the game.
struct MockOptions {
  int gameType = 0;     // 0 Hex gravok, 1 Hex quinzo, 2 Classic gravok, 3 Classic quinzo
  int size = 1;         // 0 Small, 1 Standard, 2 Large
  bool preview = true;  // false: the bee takes the preview's place
  bool tournament = false;
  bool paused = false;
  bool soundOn = true;
  bool cautiousDrop = true;
  bool flashLine = false;  // show a full line in its removal flash
  int score = 37;
  qreal ratio = 1.0;  // device pixel ratio of the still
};

QImage RenderMockWindow(const MockOptions& options);

// The window's size for a well size code (0 Small, 1 Standard, 2 Large).
QSize MockWindowSize(int size);
