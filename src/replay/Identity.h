// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "replay/Replay.h"

namespace replay {

// The played game's identity: 64 hexadecimal digits of a SHA-256 digest
// over what decides the game, and nothing else. Two replays of one game
// have the same identity however they are written (comments, blank lines,
// the format's version), whatever round or identity code they were sent
// with, and when the clock's start differs only in what the pieces do not
// depend on: the digest takes every clock reading as the seed the engine
// draws from (its milliseconds modulo 32000), and the random state and the
// zigzag phase only where the game depends on them (the "Random" speed
// mode; sideways moves without Diagonal on the hexagonal grid).
QByteArray Identity(const Replay& replay);

}  // namespace replay
