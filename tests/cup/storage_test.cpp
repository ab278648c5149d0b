// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Storage.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "PgCluster.h"
#include "cup/PlayerName.h"
#include "cup/Schema.h"
#include "cup/SqlDialect.h"

using cup::RecordOutcome;
using cup::Storage;
using cup::Submission;

namespace {

cup::DatabaseUrl Memory() { return *cup::ParseDatabaseUrl(QStringLiteral("sqlite::memory:"), nullptr); }

// The same tests on SQLite and on a throwaway PostgreSQL cluster: each test
// gets a new, empty database.
class StorageOn : public ::testing::TestWithParam<cup::DatabaseKind> {
 protected:
  void SetUp() override {
    if (GetParam() == cup::DatabaseKind::Sqlite) {
      url_ = cup::ParseDatabaseUrl(dir_.filePath(QStringLiteral("cup.sqlite")), nullptr);
      return;
    }
    QString why;
    PgCluster* cluster = PgCluster::Shared(&why);
    if (!cluster) GTEST_SKIP() << qPrintable(why);
    url_ = cluster->NewDatabase();
    ASSERT_TRUE(url_) << "createdb failed";
  }
  std::unique_ptr<Storage> Open() { return Storage::Open(*url_); }

  QTemporaryDir dir_;
  std::optional<cup::DatabaseUrl> url_;
};

INSTANTIATE_TEST_SUITE_P(Databases, StorageOn,
                         ::testing::Values(cup::DatabaseKind::Sqlite, cup::DatabaseKind::Postgres),
                         [](const auto& param) {
                           return param.param == cup::DatabaseKind::Sqlite ? "Sqlite" : "Postgres";
                         });

std::int32_t JoinAs(Storage& storage, const QString& typed) {
  const cup::PlayerName name = cup::CheckPlayerName(typed);
  const auto player = storage.Join(name.name, name.key, 1000);
  return player ? player->number : 0;
}

// A distinct block for each distinct result; the storage trusts the checks
// done before it.
Submission Result(std::int32_t player, int type, int score, int played) {
  Submission s{player, type, score, played, 1, {}};
  s.digits = QByteArray::number(player).rightJustified(10, '0') + QByteArray::number(type) +
             QByteArray::number(score).rightJustified(6, '0') +
             QByteArray::number(played).rightJustified(67, '0');
  return s;
}

TEST_P(StorageOn, NamesAreUniqueIgnoringCase) {
  auto storage = Open();
  const std::int32_t first = JoinAs(*storage, QStringLiteral("Ärger Bee"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(JoinAs(*storage, QStringLiteral("  äRGER   bee ")), 0);
  // (PostgreSQL spends a number on the refused name too.)
  EXPECT_GT(JoinAs(*storage, QStringLiteral("Ärger Bee 2")), first);
  EXPECT_EQ(storage->FindPlayer(first)->name, QStringLiteral("Ärger Bee"));
  EXPECT_FALSE(storage->FindPlayer(99));
}

// Runs one statement on the test's database beside the storage, as an
// older server or an operator would.
void RunBeside(const cup::DatabaseUrl& url, const QString& sql) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        url.kind == cup::DatabaseKind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
        QStringLiteral("beside"));
    if (url.kind == cup::DatabaseKind::Sqlite) {
      db.setDatabaseName(url.path);
    } else {
      db.setHostName(url.host);
      db.setPort(url.port);
      db.setUserName(url.user);
      db.setDatabaseName(url.name);
    }
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(sql)) << qPrintable(sql);
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("beside"));
}

TEST_P(StorageOn, NameKeysMadeAnotherWayAreMadeAgainAndLookAlikesKeepTheirNames) {
  // Players who joined while a name's key was its folded case: "Аlice"
  // (a Cyrillic A) and "Torn" got in beside "Alice" and "Tom".
  const QString names[] = {QStringLiteral("Alice"), QStringLiteral("\u0410lice"), QStringLiteral("Tom"),
                           QStringLiteral("Torn"), QStringLiteral("Emma")};
  {
    auto storage = Open();
    for (const QString& name : names) ASSERT_TRUE(storage->Join(name, name.toCaseFolded(), 0));
  }
  RunBeside(*url_, QStringLiteral("DELETE FROM cup_name_keys"));

  auto storage = Open();
  for (int number = 1; number <= 5; ++number) EXPECT_EQ(storage->FindPlayer(number)->name, names[number - 1]);
  // The keys tell them apart now: each of these is taken.
  const auto join = [&](const QString& name) { return storage->Join(name, cup::NameKey(name), 0); };
  for (const char* taken : {"ALICE", "\u0410l\u0456\u0441\u0435", "Tom", "Torn", "TORN", "EMMA"})
    EXPECT_FALSE(join(QString::fromUtf8(taken))) << taken;
  EXPECT_TRUE(join(QStringLiteral("Wasp")));
}

TEST_P(StorageOn, StoresEachBlockOnceAndOnlyForJoinedPlayers) {
  auto storage = Open();
  const std::int32_t bee = JoinAs(*storage, QStringLiteral("Bee"));
  EXPECT_EQ(storage->Record(Result(bee, 0, 300, 10), 5), RecordOutcome::Stored);
  EXPECT_EQ(storage->Record(Result(bee, 0, 300, 10), 6), RecordOutcome::AlreadyRecorded);
  EXPECT_EQ(storage->Record(Result(bee + 1, 0, 300, 10), 7), RecordOutcome::UnknownPlayer);
  EXPECT_EQ(storage->Recent(10).size(), 1u);
}

TEST_P(StorageOn, StandingsRankEachPlayersBestAndShareRanksOnEqualScores) {
  auto storage = Open();
  const std::int32_t a = JoinAs(*storage, QStringLiteral("Ann"));
  const std::int32_t b = JoinAs(*storage, QStringLiteral("Bob"));
  const std::int32_t c = JoinAs(*storage, QStringLiteral("Cyd"));
  const std::int32_t d = JoinAs(*storage, QStringLiteral("Dee"));
  storage->Record(Result(a, 1, 100, 50), 1);
  storage->Record(Result(a, 1, 700, 60), 2);  // Ann's best
  storage->Record(Result(b, 1, 700, 40), 3);  // as good as Ann, and earlier
  storage->Record(Result(c, 1, 200, 10), 4);
  storage->Record(Result(c, 0, 9000, 10), 5);  // another game type
  // d has joined but has no result of type 1.

  const auto rows = storage->Standings(1, 10);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].player, b);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[1].player, a);
  EXPECT_EQ(rows[1].rank, 1);
  EXPECT_EQ(rows[1].score, 700);
  EXPECT_EQ(rows[1].playedSeconds, 60);
  EXPECT_EQ(rows[2].player, c);
  EXPECT_EQ(rows[2].rank, 3);
  EXPECT_EQ(rows[2].name, QStringLiteral("Cyd"));
  EXPECT_EQ(storage->Standings(1, 2).size(), 2u);

  EXPECT_EQ(storage->Rank(1, a), 1);
  EXPECT_EQ(storage->Rank(1, c), 3);
  EXPECT_EQ(storage->Rank(0, c), 1);
  EXPECT_EQ(storage->Rank(1, d), 0);

  const auto own = storage->ResultsOf(a, 10);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].score, 700);
  EXPECT_EQ(own[1].score, 100);
  EXPECT_EQ(storage->Recent(1).front().player, c);
}

TEST_P(StorageOn, TwoConnectionsOnOneDatabaseStoreABlockOnce) {
  auto one = Open();
  auto two = Open();  // as another process would: no GroupCommit shared
  const std::int32_t bee = JoinAs(*one, QStringLiteral("Bee"));
  EXPECT_EQ(JoinAs(*two, QStringLiteral("BEE")), 0);
  EXPECT_EQ(two->Record(Result(bee, 2, 42, 1), 1), RecordOutcome::Stored);
  EXPECT_EQ(one->Record(Result(bee, 2, 42, 1), 2), RecordOutcome::AlreadyRecorded);
  EXPECT_EQ(one->Standings(2, 10).size(), 1u);
}

TEST(Storage, AnInMemoryDatabaseWorks) {
  auto storage = Storage::Open(Memory());
  EXPECT_EQ(JoinAs(*storage, QStringLiteral("Bee")), 1);
}

TEST(Storage, CreatesTheSchemaOnceAndRefusesANewerOne) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("cup.sqlite"));
  const auto url = *cup::ParseDatabaseUrl(QStringLiteral("sqlite://") + file, nullptr);
  {
    auto storage = Storage::Open(url);
    EXPECT_EQ(storage->SchemaVersion(), cup::kSchemaVersion);
    JoinAs(*storage, QStringLiteral("Kept"));
  }
  {
    auto again = Storage::Open(url);  // upgrading an up-to-date file keeps its data
    EXPECT_TRUE(again->FindPlayer(1));
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("poke"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE cup_schema SET version = 99")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("poke"));
  try {
    Storage::Open(url);
    FAIL() << "a newer schema was opened";
  } catch (const cup::StorageError& error) {
    EXPECT_NE(std::string(error.what()).find("newer"), std::string::npos) << error.what();
  }
}

TEST(Storage, UpgradesAVersionOneCupAndRanksItsOldResults) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("old.sqlite"));
  {
    // A cup as the first version of the server left it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE cup_schema (version INTEGER NOT NULL)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO cup_schema VALUES (1)")));
    const auto steps = cup::SchemaSteps(cup::DialectFor(cup::DatabaseKind::Sqlite));
    for (const QString& sql : steps.front()) ASSERT_TRUE(q.exec(sql)) << qPrintable(sql);
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO players VALUES (1, 'Ann', 'ann', 0), (2, 'Bob', 'bob', 0)")));
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO results (block, player, game_type, score, played, identity_code,"
                              " received_at) VALUES ('a', 1, 0, 100, 5, 1, 0), ('b', 1, 0, 300, 9, 1, 0),"
                              " ('c', 2, 0, 300, 7, 1, 0), ('d', 2, 1, 50, 7, 1, 0)")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));

  auto storage = Storage::Open(*cup::ParseDatabaseUrl(file, nullptr));
  EXPECT_EQ(storage->SchemaVersion(), cup::kSchemaVersion);
  const auto rows = storage->Standings(0, 10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].player, 2);  // 300 in an earlier game
  EXPECT_EQ(rows[1].player, 1);
  EXPECT_EQ(rows[1].playedSeconds, 9);
  EXPECT_EQ(storage->Rank(1, 2), 1);
  // New results keep the upgraded ranking going.
  EXPECT_EQ(storage->Record(Result(1, 0, 301, 20), 1), RecordOutcome::Stored);
  EXPECT_EQ(storage->Standings(0, 1).front().player, 1);
}

TEST(DatabaseUrl, ReadsSqliteAndPostgresAddressesAndRefusesPasswords) {
  QString error;
  EXPECT_EQ(cup::ParseDatabaseUrl(QStringLiteral("sqlite:///var/lib/cup/c.sqlite"), &error)->path,
            QStringLiteral("/var/lib/cup/c.sqlite"));
  EXPECT_EQ(cup::ParseDatabaseUrl(QStringLiteral("relative/c.sqlite"), &error)->path,
            QStringLiteral("relative/c.sqlite"));
  const auto pg = cup::ParseDatabaseUrl(QStringLiteral("postgresql://cup@db.local:5433/cupdb"), &error);
  ASSERT_TRUE(pg);
  EXPECT_EQ(pg->kind, cup::DatabaseKind::Postgres);
  EXPECT_EQ(pg->user, QStringLiteral("cup"));
  EXPECT_EQ(pg->host, QStringLiteral("db.local"));
  EXPECT_EQ(pg->port, 5433);
  EXPECT_EQ(pg->name, QStringLiteral("cupdb"));
  for (const char* bad :
       {"postgresql://cup:secret@db/cupdb", "postgresql://db", "mysql://db/x", "", "sqlite://"}) {
    error.clear();
    EXPECT_FALSE(cup::ParseDatabaseUrl(QString::fromLatin1(bad), &error)) << bad;
    EXPECT_FALSE(error.isEmpty()) << bad;
    EXPECT_FALSE(error.contains(QStringLiteral("secret")));
  }
}

}  // namespace
