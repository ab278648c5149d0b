// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Every picture of the game on one sheet, each labelled with its name and
// shown on a checkerboard (so transparency shows) and on the honey colour of
// the window, at the given device pixel ratio.
QImage RenderContactSheet(qreal ratio);
