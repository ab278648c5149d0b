// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreLists.h"

#include <cstdint>
#include <vector>

namespace scores {

// One sort key with its direction; each key's two directions share a line.
// clang-format off
enum class TSortMode : std::uint8_t {
  smGameTypeAsc, smGameTypeDesc,
  smScoreTypeAsc, smScoreTypeDesc,
  smScoreAsc, smScoreDesc,
  smDateAsc, smDateDesc,
  smNameAsc, smNameDesc,
};
// clang-format on

using SortKeyList = std::vector<TSortMode>;

// Score type, score and date descending, then name ascending.
SortKeyList DefaultSortKeys();
// The run's sort order, most significant key first; starts as the default.
SortKeyList& SortKeys();

// True when a goes before b under keys. Names compare lower-cased by the
// system locale, then byte by byte as UTF-8 (a prefix goes first); dates
// as doubles, where a date that is no number goes before every other.
bool CompareRecords(const QByteArray& a, const QByteArray& b, const SortKeyList& keys);
bool CompareRecords(const QByteArray& a, const QByteArray& b);  // under SortKeys()

// Sorts in place; records equal under every key keep their order.
void SortList(ScoreList& list, const SortKeyList& keys);
void SortList(ScoreList& list);  // under SortKeys()

}  // namespace scores
