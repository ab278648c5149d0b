// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score table's data: records, lists, sorting, the score file and
// saving a finished game.
#include "scores/AddScore.h"
#include "scores/Crc32.h"
#include "scores/ScoreChange.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLists.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"

#include "files/ErrorLog.h"

namespace scores {
using files::LogError;
}  // namespace scores
