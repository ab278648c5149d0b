// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"

#include <gtest/gtest.h>
#include <cmath>

using scores::ScoreRecord;
using scores::TSortMode;

namespace {

// Checks the order of score records in their stored byte form. Rec packs the sort fields into
// bytes, SortList or CompareRecords orders them by a list of keys, and Names reads the names back
// so that a whole order can be compared at once. Earlier keys decide first, and later ones only
// settle ties.
QByteArray Rec(int scoreType, int score, double date, const QString& name, int gameType = 0) {
  ScoreRecord r;
  r.SetScoreType(static_cast<std::int8_t>(scoreType));
  r.SetScore(score);
  r.SetDate(date);
  r.SetName(name);
  r.SetGameType(static_cast<std::int8_t>(gameType));
  return r.Bytes();
}

QStringList Names(const scores::ScoreList& list) {
  QStringList names;
  for (const QByteArray& b : list) names << ScoreRecord(b).GetName();
  return names;
}

TEST(ScoreSort, DefaultOrderIsScoreTypeScoreDateDescendingThenName) {
  scores::ScoreList list = {Rec(0, 900, 1, "training"),  Rec(2, 500, 1, "t500"),
                            Rec(1, 700, 1, "published"), Rec(2, 700, 1, "t700 old"),
                            Rec(2, 700, 3, "t700 new"),  Rec(2, 700, 2, "t700 mid"),
                            Rec(2, 300, 5, "beta"),      Rec(2, 300, 5, "Alpha")};
  // Score type 2 comes before 1 and 0, so the training game is last despite its 900 points. The
  // three scores of 700 are settled by date 3, 2, 1, and the tie at 300 with equal dates by name.
  scores::SortList(list, scores::DefaultSortKeys());
  EXPECT_EQ(Names(list), (QStringList{"t700 new", "t700 mid", "t700 old", "t500", "Alpha", "beta",
                                      "published", "training"}));
}

TEST(ScoreSort, EachKeyAndDirection) {
  const QByteArray a = Rec(0, 5, 10, "alpha", 1), b = Rec(2, -3, 20, "Beta", 3);
  const struct {
    TSortMode key;
    bool aFirst;
  } cases[] = {
      {TSortMode::smGameTypeAsc, true},  {TSortMode::smGameTypeDesc, false},
      {TSortMode::smScoreTypeAsc, true}, {TSortMode::smScoreTypeDesc, false},
      {TSortMode::smScoreAsc, false},    {TSortMode::smScoreDesc, true},
      {TSortMode::smDateAsc, true},      {TSortMode::smDateDesc, false},
      {TSortMode::smNameAsc, true},      {TSortMode::smNameDesc, false},
  };
  for (const auto& c : cases) {
    // The records differ in every field, so swapping the arguments must flip the answer for each
    // key.
    EXPECT_EQ(scores::CompareRecords(a, b, {c.key}), c.aFirst) << int(c.key);
    EXPECT_EQ(scores::CompareRecords(b, a, {c.key}), !c.aFirst) << int(c.key);
  }
}

// A sort needs a strict comparison: of two equal records neither goes before the other. Names
// differing only in case are equal here, and without keys everything is.
TEST(ScoreSort, EqualRecordsAndNoKeysNeverGoFirst) {
  const QByteArray a = Rec(2, 5, 10, "Same"), b = Rec(2, 5, 10, "sAME");
  EXPECT_FALSE(scores::CompareRecords(a, b, scores::DefaultSortKeys()));
  EXPECT_FALSE(scores::CompareRecords(b, a, scores::DefaultSortKeys()));
  EXPECT_FALSE(scores::CompareRecords(Rec(0, 1, 1, "a"), Rec(2, 9, 9, "b"), {}));
}

TEST(ScoreSort, NamesCompareIgnoringCaseWithAPrefixFirst) {
  scores::ScoreList list = {Rec(0, 1, 0, "bob"), Rec(0, 1, 0, "Bo"), Rec(0, 1, 0, "ALICE"),
                            Rec(0, 1, 0, "Émile"), Rec(0, 1, 0, "zed")};
  scores::SortList(list, {TSortMode::smNameAsc});
  // "Bo" is a prefix of "bob" and goes first. The accented letter sorts after z, not beside E.
  EXPECT_EQ(Names(list), (QStringList{"ALICE", "Bo", "bob", "zed", "Émile"}));
}

TEST(ScoreSort, DatesThatAreNoNumberStillSortConsistently) {
  scores::ScoreList list;
  // NaN compares false with everything, which would break a plain comparison of dates. Here 14 of
  // the 40 records have it, mixed among real dates.
  for (int i = 0; i < 40; ++i) list << Rec(0, 1, i % 3 == 0 ? NAN : double(i), QString::number(i));
  scores::SortList(list, {TSortMode::smDateDesc});
  for (qsizetype i = 1; i < list.size(); ++i)
    EXPECT_FALSE(scores::CompareRecords(list[i], list[i - 1], {TSortMode::smDateDesc})) << i;
  // In descending order NaN ends up last, so it ranks below the real dates.
  EXPECT_TRUE(std::isnan(ScoreRecord(list.last()).GetDate()));
}

}  // namespace
