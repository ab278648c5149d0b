// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Copy.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PgCluster.h"
#include "cup/PlayerName.h"
#include "cup/Storage.h"

namespace {

using cup::Storage;

// Sends a small cup from SQLite to PostgreSQL and back into a second SQLite file, then compares
// the standings of all three. The later joins and refused copies work on those same databases, so
// their order matters: the comparison has to come before the joins add players.
cup::DatabaseUrl SqliteIn(const QTemporaryDir& dir, const char* name) {
  return *cup::ParseDatabaseUrl(dir.filePath(QLatin1String(name)), nullptr);
}

TEST(CopyCup, MovesACupToPostgresAndBackWithNumbersAndRanksKept) {
  QString why;
  PgCluster* cluster = PgCluster::Shared(&why);
  if (!cluster) GTEST_SKIP() << qPrintable(why);
  const auto postgres = cluster->NewDatabase();
  ASSERT_TRUE(postgres);
  QTemporaryDir dir;
  {
    // The enclosing block closes this storage before CopyCup is given the same file.
    auto cup = Storage::Open(SqliteIn(dir, "first.sqlite"));
    for (const char* name : {"Ann", "Bob", "Cyd"}) {
      const auto checked = cup::CheckPlayerName(QLatin1String(name));
      cup->Join(checked.name, checked.key, 1);
    }
    for (int i = 0; i < 30; ++i) {
      // The first two values run through all twelve pairs, as 3 and 4 share no factor; i = 5 gives
      // 3, 1 and 15. The padded digits differ for each i, which keeps the thirty submissions
      // distinct.
      cup::Submission s{1 + i % 3, i % 4, 10 + i, i, 1, QByteArray::number(i).rightJustified(84, '0')};
      ASSERT_EQ(cup->Record(s, 2), cup::RecordOutcome::Stored);
    }
  }
  const auto there = cup::CopyCup(SqliteIn(dir, "first.sqlite"), *postgres);
  EXPECT_EQ(there.players, 3);
  EXPECT_EQ(there.results, 30);
  const auto back = cup::CopyCup(*postgres, SqliteIn(dir, "back.sqlite"));
  EXPECT_EQ(back.results, 30);

  auto original = Storage::Open(SqliteIn(dir, "first.sqlite"));
  auto moved = Storage::Open(*postgres);
  auto returned = Storage::Open(SqliteIn(dir, "back.sqlite"));
  for (int type = 0; type < 4; ++type) {
    const auto expected = original->Standings(type, 10);
    for (Storage* copy : {moved.get(), returned.get()}) {
      const auto got = copy->Standings(type, 10);
      // A size mismatch must end the test here, because the loop indexes both lists.
      ASSERT_EQ(got.size(), expected.size());
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].player, expected[i].player);
        EXPECT_EQ(got[i].score, expected[i].score);
        EXPECT_EQ(got[i].rank, expected[i].rank);
      }
    }
  }
  // New players carry on after the copied numbers, names stay taken.
  EXPECT_EQ(moved->Join(QStringLiteral("Dee"), QStringLiteral("dee"), 3)->number, 4);
  // The copied player is spelled Ann, so this refusal shows that a name stays taken whatever its
  // case.
  EXPECT_FALSE(moved->Join(QStringLiteral("ANN"), QStringLiteral("ann"), 3));
  // The number is 4 again because this file was copied before Dee joined the PostgreSQL cup.
  EXPECT_EQ(returned->Join(QStringLiteral("Dee"), QStringLiteral("dee"), 3)->number, 4);

  // A second copy onto a cup is refused and changes nothing.
  EXPECT_THROW(cup::CopyCup(SqliteIn(dir, "first.sqlite"), *postgres), cup::StorageError);
  // A repeated import would have left 60 results.
  EXPECT_EQ(moved->ResultCount(), 30);
  // Nothing created misspelt.sqlite, so a missing source must raise an error instead of passing
  // for an empty cup.
  EXPECT_THROW(cup::CopyCup(SqliteIn(dir, "misspelt.sqlite"), SqliteIn(dir, "other.sqlite")),
               cup::StorageError);
}

}  // namespace
