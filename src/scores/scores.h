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

#include "platform/ErrorLog.h"

namespace scores {
using platform::LogError;
}  // namespace scores
