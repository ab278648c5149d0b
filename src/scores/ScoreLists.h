// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <array>

namespace scores {

// The records of one game type (record byte strings, see ScoreRecord), in the
// order the score table shows them and the file keeps them.
using ScoreList = QList<QByteArray>;
// One list per game type code 0..3.
using ScoreLists = std::array<ScoreList, 4>;

}  // namespace scores
