// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Storage.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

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
  // A skip or a failed assertion here keeps GoogleTest from running the test body. That is why
  // Open() can dereference url_ without a check: it has been set by the time a test calls it.
  void SetUp() override {
    if (GetParam() == cup::DatabaseKind::Sqlite) {
      url_ = cup::ParseDatabaseUrl(dir_.filePath(QStringLiteral("cup.sqlite")), nullptr);
      return;
    }
    QString why;
    PgCluster* cluster = PgCluster::Shared(&why);
    // GTEST_SKIP returns from SetUp, so the null cluster is not used below. A machine without a
    // usable PostgreSQL reports the reason and skips instead of failing.
    if (!cluster) GTEST_SKIP() << qPrintable(why);
    url_ = cluster->NewDatabase();
    ASSERT_TRUE(url_) << "createdb failed";
  }
  // Separate calls give separate Storage objects on the same database, so a test can close one and
  // open another to see what was really stored, or hold two at once.
  std::unique_ptr<Storage> Open() { return Storage::Open(*url_); }

  // Its destructor deletes the directory with the SQLite file. A Storage held in a test's local
  // variable is gone by then, since the fixture outlives the test body.
  QTemporaryDir dir_;
  std::optional<cup::DatabaseUrl> url_;
};

INSTANTIATE_TEST_SUITE_P(Databases, StorageOn,
                         ::testing::Values(cup::DatabaseKind::Sqlite, cup::DatabaseKind::Postgres),
                         [](const auto& param) {
                           return param.param == cup::DatabaseKind::Sqlite ? "Sqlite" : "Postgres";
                         });

// Returns 0 for a refused name. That can't be mistaken for a player, because numbering in a new
// database starts at 1. The typed name goes through CheckPlayerName first, so storage gets the
// cleaned name together with its key.
std::int32_t JoinAs(Storage& storage, const QString& typed) {
  const cup::PlayerName name = cup::CheckPlayerName(typed);
  const auto player = storage.Join(name.name, name.key, 1000);
  return player ? player->number : 0;
}

// A distinct block for each distinct result; the storage trusts the checks
// done before it.
Submission Result(std::int32_t player, int type, int score, int played) {
  Submission s{player, type, score, played, 1, {}};
  // Padding each part to a fixed width keeps different results from running together into the same
  // digits. Player 1, type 0, score 300, played 10 gives 0000000001, 0, 000300 and then 10 padded
  // to 67 places. This holds while the type has one digit and the score at most six, as
  // rightJustified does not shorten longer values.
  s.digits = QByteArray::number(player).rightJustified(10, '0') + QByteArray::number(type) +
             QByteArray::number(score).rightJustified(6, '0') +
             QByteArray::number(played).rightJustified(67, '0');
  return s;
}

TEST_P(StorageOn, NamesAreUniqueIgnoringCase) {
  auto storage = Open();
  const std::int32_t first = JoinAs(*storage, QStringLiteral("Ärger Bee"));
  EXPECT_EQ(first, 1);
  // The outer spaces, the repeated inner spaces and the case all differ from the first name,
  // including the non-ASCII Ä, yet both must come to the same key.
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
    // Qt wants every handle and query on a connection gone before removeDatabase, so db lives in
    // an inner block and the query below is a temporary.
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
    // The folded case is passed as the key in place of cup::NameKey, which lets look-alikes in.
    // Joining in array order gives numbers 1 to 5, which the lookup by names[number - 1] relies
    // on.
    for (const QString& name : names) ASSERT_TRUE(storage->Join(name, name.toCaseFolded(), 0));
  }
  // The first storage is closed by now. With this table emptied, the next Open has to make the
  // players' keys again, and the joins further down show whether it did.
  RunBeside(*url_, QStringLiteral("DELETE FROM cup_name_keys"));

  auto storage = Open();
  for (int number = 1; number <= 5; ++number) EXPECT_EQ(storage->FindPlayer(number)->name, names[number - 1]);
  // The keys tell them apart now: each of these is taken.
  const auto join = [&](const QString& name) { return storage->Join(name, cup::NameKey(name), 0); };
  // The second entry mixes Cyrillic letters with a Latin l. Its folded case matches no key stored
  // above, so it can only be refused if the keys were really remade.
  for (const char* taken : {"ALICE", "\u0410l\u0456\u0441\u0435", "Tom", "Torn", "TORN", "EMMA"})
    EXPECT_FALSE(join(QString::fromUtf8(taken))) << taken;
  // A name unlike the others still gets in, so the refusals above come from the keys and not from
  // a storage that refuses everybody.
  EXPECT_TRUE(join(QStringLiteral("Wasp")));
}

TEST_P(StorageOn, StoresEachBlockOnceAndOnlyForJoinedPlayers) {
  auto storage = Open();
  const std::int32_t bee = JoinAs(*storage, QStringLiteral("Bee"));
  EXPECT_EQ(storage->Record(Result(bee, 0, 300, 10), 5), RecordOutcome::Stored);
  // Only the time of receipt differs, 6 instead of 5. The digits are the same, so it is still the
  // same block and the first copy stays.
  EXPECT_EQ(storage->Record(Result(bee, 0, 300, 10), 6), RecordOutcome::AlreadyRecorded);
  // The player number is part of the digits, so this block is new. It is refused only because
  // nobody has joined under that number.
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
  // Ann's 700 was recorded before Bob's, but Bob reached it in 40 seconds against her 60. Less
  // time played decides the order of the rows, while the rank stays shared.
  EXPECT_EQ(rows[0].player, b);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[1].player, a);
  EXPECT_EQ(rows[1].rank, 1);
  EXPECT_EQ(rows[1].score, 700);
  EXPECT_EQ(rows[1].playedSeconds, 60);
  EXPECT_EQ(rows[2].player, c);
  // A rank is one more than the number of players with a higher score. Two players stand above
  // Cyd, so rank 2 is left out.
  EXPECT_EQ(rows[2].rank, 3);
  EXPECT_EQ(rows[2].name, QStringLiteral("Cyd"));
  EXPECT_EQ(storage->Standings(1, 2).size(), 2u);

  EXPECT_EQ(storage->Rank(1, a), 1);
  EXPECT_EQ(storage->Rank(1, c), 3);
  EXPECT_EQ(storage->Rank(0, c), 1);
  // 0 means no rank: having joined is not enough without a result of this type.
  EXPECT_EQ(storage->Rank(1, d), 0);

  const auto own = storage->ResultsOf(a, 10);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].score, 700);
  EXPECT_EQ(own[1].score, 100);
  // Recent puts the newest first and takes all game types together, so Cyd's type 0 result,
  // received at 5, comes before the type 1 results.
  EXPECT_EQ(storage->Recent(1).front().player, c);
}

TEST_P(StorageOn, TwoConnectionsOnOneDatabaseStoreABlockOnce) {
  auto one = Open();
  auto two = Open();  // as another process would: no GroupCommit shared
  const std::int32_t bee = JoinAs(*one, QStringLiteral("Bee"));
  EXPECT_EQ(JoinAs(*two, QStringLiteral("BEE")), 0);
  EXPECT_EQ(two->Record(Result(bee, 2, 42, 1), 1), RecordOutcome::Stored);
  // The block went in through the other connection, so this one can only know of it from the
  // database, not from anything it keeps in memory.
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
    // Both storages above are closed before the version is changed by hand. 99 stands for a schema
    // later than kSchemaVersion.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("poke"));
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE cup_schema SET version = 99")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("poke"));
  // Open has to throw here. FAIL is no exception but a recorded failure and a return, so the
  // handler below sees only what Open threw.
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
    // The tables come from the first of the server's own schema steps, so the test upgrades what
    // that step really creates. The version table is made by hand above.
    const auto steps = cup::SchemaSteps(cup::DialectFor(cup::DatabaseKind::Sqlite));
    for (const QString& sql : steps.front()) ASSERT_TRUE(q.exec(sql)) << qPrintable(sql);
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO players VALUES (1, 'Ann', 'ann', 0), (2, 'Bob', 'bob', 0)")));
    // In type 0 Ann has 100 and 300 and Bob has 300; in type 1 only Bob has a result. No bests are
    // written, so the upgrade has to work them out from these rows.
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
  // Ann was second with 300 in 9 seconds. 301 beats the shared 300, so her upgraded best must have
  // been replaced.
  EXPECT_EQ(storage->Standings(0, 1).front().player, 1);
}

TEST(DatabaseUrl, ReadsSqliteAndPostgresAddressesAndRefusesPasswords) {
  QString error;
  // Two slashes belong to the scheme and the third begins the absolute path. The next check shows
  // that an address without a scheme is read as a SQLite path, relative ones included.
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
  // In order: a password, no database name, an unknown scheme, an empty address and a SQLite
  // address without a path.
  for (const char* bad :
       {"postgresql://cup:secret@db/cupdb", "postgresql://db", "mysql://db/x", "", "sqlite://"}) {
    // Cleared for each address, so a message left from the one before can't pass for this one's.
    error.clear();
    EXPECT_FALSE(cup::ParseDatabaseUrl(QString::fromLatin1(bad), &error)) << bad;
    EXPECT_FALSE(error.isEmpty()) << bad;
    // An error may end up in a log or on a screen, so it must not repeat the password it complains
    // about.
    EXPECT_FALSE(error.contains(QStringLiteral("secret")));
  }
}

}  // namespace

namespace {

// The standings and every rank as counting would give them, from the
// results the test knows to be shown.
struct Expected {
  std::map<std::pair<int, std::int32_t>, std::pair<int, int>> bests;  // (type, player) -> (score, played)

  // Keeps the higher score and, on equal scores, the shorter time: after 700 in 60 seconds, 700 in
  // 40 replaces it and 700 in 65 does not. try_emplace leaves an existing entry alone, so fresh
  // tells a first result from one to compare.
  void Add(const Submission& s) {
    const std::pair<int, int> mine{s.score, s.playedSeconds};
    auto [it, fresh] = bests.try_emplace({s.gameType, s.playerNumber}, mine);
    if (!fresh && (mine.first > it->second.first ||
                   (mine.first == it->second.first && mine.second < it->second.second)))
      it->second = mine;
  }
  // Counts only strictly higher scores, so equal ones share a rank: 700, 700 and 200 give 1, 1 and
  // 3. Time played orders the rows but does not enter the rank.
  int Rank(int type, std::int32_t player) const {
    const auto mine = bests.find({type, player});
    if (mine == bests.end()) return 0;
    int above = 0;
    for (const auto& [key, best] : bests)
      if (key.first == type && best.first > mine->second.first) ++above;
    return 1 + above;
  }
};

// Holds three answers of the storage against the plain count: Rank for each player, Standings, and
// AllStandings, which must agree with Standings row by row. Players without a shown result are
// asked about too and must get 0.
void ExpectRanksAsCounted(Storage& storage, const Expected& expected, int players, const char* when) {
  for (int type = 0; type < 2; ++type) {
    for (std::int32_t p = 1; p <= players; ++p)
      EXPECT_EQ(storage.Rank(type, p), expected.Rank(type, p))
          << when << ": type " << type << ", player " << p;
    const auto rows = storage.Standings(type, 10);
    const auto together = storage.AllStandings(10)[static_cast<std::size_t>(type)];
    // Stops here when the lengths differ, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(together.size(), rows.size()) << when;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& row = rows[i];
      EXPECT_EQ(row.rank, expected.Rank(type, row.player)) << when;
      // at() throws if the standings list a player who should have no shown result, which fails
      // the test as well.
      EXPECT_EQ(row.score, expected.bests.at({type, row.player}).first) << when;
      EXPECT_EQ(together[i].player, row.player) << when;
      EXPECT_EQ(together[i].rank, row.rank) << when;
    }
  }
}

TEST_P(StorageOn, KeptCountsRankAsCountingWouldThroughHidingAndRestoring) {
  auto storage = Open();
  constexpr int kPlayers = 40;
  for (int p = 1; p <= kPlayers; ++p) ASSERT_EQ(JoinAs(*storage, QStringLiteral("P%1").arg(p)), p);
  // Scores crowd around the edges of the bands of 128, with many ties.
  std::vector<Submission> all;
  Expected expected;
  for (int i = 0; i < 400; ++i) {
    // The scores fall in 1-5, 128-132, 255-259 and 382-386, close to the multiples of 128. For i =
    // 1 it is 1 + 2 + 3 * 127 = 384, the first score of a band.
    const int score = 1 + (i * 37) % 5 + ((i * 11) % 4) * 127;
    // Each player gets ten results, all of one type, because 7i mod 40 is odd just when i is. A
    // player's results are 40 apart in i, which shifts i % 13 by one each time, so their times
    // differ and no two blocks are the same.
    all.push_back(Result(1 + (i * 7) % kPlayers, i % 2, score, 1000 - i % 13));
  }
  // Half one by one, half in batches (as a group commit takes them).
  for (std::size_t i = 0; i < 200; ++i) ASSERT_EQ(storage->Record(all[i], 1), RecordOutcome::Stored);
  for (std::ptrdiff_t i = 200; i < std::ssize(all); i += 50)
    storage->RecordAll(std::vector<Submission>(all.begin() + i, all.begin() + i + 50), 2);
  for (const Submission& s : all) expected.Add(s);
  ExpectRanksAsCounted(*storage, expected, kPlayers, "stored");
  EXPECT_EQ(storage->ReadTotals().results, 400);
  EXPECT_EQ(storage->ReadTotals().players, kPlayers);

  // Hiding every result of the top player of type 0, one by one, then the
  // runner-up player: the standings re-form from what is left.
  const cup::AuditNote note{QStringLiteral("tester"), QStringLiteral("test"), 5};
  const std::int32_t top = storage->Standings(0, 1).front().player;
  for (const cup::StoredResult& r : storage->AllResultsOf(top))
    EXPECT_EQ(storage->HideResult(r.id, note), cup::ModerationOutcome::Done);
  // The former leader has no shown result left, so somebody else must lead now.
  const std::int32_t next = storage->Standings(0, 1).front().player;
  EXPECT_NE(next, top);
  EXPECT_EQ(storage->HidePlayer(next, note), cup::ModerationOutcome::Done);
  Expected left;
  for (const Submission& s : all)
    if (s.playerNumber != next && !(s.playerNumber == top)) left.Add(s);
  ExpectRanksAsCounted(*storage, left, kPlayers, "hidden");
  // Only the hidden player leaves the count. The former leader, whose results were hidden one at a
  // time, still counts as a player.
  EXPECT_EQ(storage->ReadTotals().players, kPlayers - 1);
  for (const auto& r : storage->Recent(500)) EXPECT_TRUE(r.player != top && r.player != next);
  EXPECT_TRUE(storage->ResultsOf(next, 10).empty());
  EXPECT_TRUE(storage->FindPlayer(next)->hidden);
  // 30000 would lead the standings by far, but a hidden player's new result is refused and not
  // stored out of sight.
  EXPECT_EQ(storage->Record(Result(next, 0, 30000, 1), 6), RecordOutcome::PlayerHidden);

  // Restored, all is as before.
  for (const cup::StoredResult& r : storage->AllResultsOf(top))
    EXPECT_EQ(storage->RestoreResult(r.id, note), cup::ModerationOutcome::Done);
  EXPECT_EQ(storage->RestorePlayer(next, note), cup::ModerationOutcome::Done);
  // A second restore finds nothing to do. Neither it nor the unknown result below may leave an
  // audit entry, as the count at the end shows.
  EXPECT_EQ(storage->RestorePlayer(next, note), cup::ModerationOutcome::Unchanged);
  EXPECT_EQ(storage->HideResult(99999, note), cup::ModerationOutcome::NotFound);
  ExpectRanksAsCounted(*storage, expected, kPlayers, "restored");
  EXPECT_EQ(storage->ReadTotals().results, 400);
  // Ten results hidden and restored make 20 entries, and hiding and restoring the other player
  // adds 2, so 22 are expected, well within the limit of 100.
  EXPECT_EQ(storage->Audit(100).size(), storage->AllResultsOf(top).size() * 2 + 2);
}

TEST_P(StorageOn, RenamingKeepsTheNumberAndTheAuditSaysWhoWhenAndWhy) {
  auto storage = Open();
  const std::int32_t ann = JoinAs(*storage, QStringLiteral("Ann"));
  JoinAs(*storage, QStringLiteral("Bob"));
  const std::int64_t before = storage->ReadTotals().changes;
  const cup::AuditNote note{QStringLiteral("op"), QStringLiteral("an offensive name"), 1234};
  const auto bob = cup::CheckPlayerName(QStringLiteral("BOB"));
  // BOB has the same key as Bob, so the rename is refused. The audit below holds one entry, so a
  // refused rename is not written there.
  EXPECT_EQ(storage->RenamePlayer(ann, bob.name, bob.key, note), cup::ModerationOutcome::NameTaken);
  const auto cleo = cup::CheckPlayerName(QStringLiteral("Cleo"));
  EXPECT_EQ(storage->RenamePlayer(ann, cleo.name, cleo.key, note), cup::ModerationOutcome::Done);
  EXPECT_EQ(storage->FindPlayer(ann)->name, QStringLiteral("Cleo"));
  EXPECT_GT(JoinAs(*storage, QStringLiteral("ann")), 0) << "the old name is free again";
  EXPECT_GT(storage->ReadTotals().changes, before);
  const auto audit = storage->Audit(10);
  ASSERT_EQ(audit.size(), 1u);
  EXPECT_EQ(audit[0].action, QStringLiteral("rename player"));
  EXPECT_EQ(audit[0].player, ann);
  EXPECT_EQ(audit[0].note.operatorName, QStringLiteral("op"));
  EXPECT_EQ(audit[0].note.reason, QStringLiteral("an offensive name"));
  EXPECT_EQ(audit[0].note.atUnixMs, 1234);
  // The details keep both names as they were shown, since the player's own row holds only the new
  // one afterwards.
  EXPECT_EQ(audit[0].details, QStringLiteral("from Ann to Cleo"));
}

}  // namespace

namespace {

// A connection of the test's own beside the storage's.
class RawConnection {
 public:
  // Qt finds connections by a name shared by the whole process, so each object takes a new number.
  // The counter is a plain int: don't construct two of these in different threads at once. A
  // connection must also be used in the thread that opened it.
  explicit RawConnection(const cup::DatabaseUrl& url) : name_(QStringLiteral("raw-%1").arg(++count_)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        url.kind == cup::DatabaseKind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name_);
    if (url.kind == cup::DatabaseKind::Sqlite) {
      db.setDatabaseName(url.path);
    } else {
      db.setHostName(url.host);
      db.setPort(url.port);
      db.setUserName(url.user);
      db.setDatabaseName(url.name);
    }
    ok_ = db.open();
  }
  ~RawConnection() {
    // The false keeps Qt from opening the connection again just to close it. The handle is a
    // temporary and is gone before removeDatabase runs.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  bool ok() const { return ok_; }
  // The first column of the first row ("" without one); empty on failure.
  std::optional<QString> Exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (!q.exec(sql)) return std::nullopt;
    // Statements such as BEGIN return no row and give an empty string, which still counts as a
    // value. ASSERT_TRUE on the result therefore tests whether the statement ran, not what it
    // returned.
    const QString value = q.next() ? q.value(0).toString() : QString();
    return value;
  }

 private:
  static inline int count_ = 0;
  QString name_;
  bool ok_ = false;
};

class PostgresStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    QString why;
    cluster_ = PgCluster::Shared(&why);
    if (!cluster_) GTEST_SKIP() << qPrintable(why);
    url_ = cluster_->NewDatabase();
    ASSERT_TRUE(url_);
  }
  PgCluster* cluster_ = nullptr;
  std::optional<cup::DatabaseUrl> url_;
};

TEST_F(PostgresStorage, ComesBackByItselfAfterTheDatabaseRestartsAndWaitsBetweenTriesWhileItIsAway) {
  auto storage = Storage::Open(*url_);
  std::int64_t clock = 0;
  // The storage's time now moves only when the test moves it, so the pause between tries can be
  // checked without waiting.
  storage->SetSteadyClock([&clock] { return clock; });
  const std::int32_t bee = JoinAs(*storage, QStringLiteral("Bee"));

  // Every connection is cut; the next call opens a new one and runs again.
  ASSERT_TRUE(cluster_->Restart());
  EXPECT_TRUE(storage->FindPlayer(bee));
  EXPECT_EQ(storage->Record(Result(bee, 0, 10, 1), 1), RecordOutcome::Stored);

  ASSERT_TRUE(cluster_->Stop());
  // Gives the fault of a failed lookup, or nothing when the lookup went through.
  const auto fault = [&] {
    try {
      storage->FindPlayer(bee);
    } catch (const cup::StorageError& error) {
      return std::optional(error.fault());
    }
    return std::optional<cup::StorageFault>();
  };
  EXPECT_EQ(fault(), cup::StorageFault::Unavailable);  // tried a new connection at once, in vain
  ASSERT_TRUE(cluster_->StartAgain());
  // The server is up again but the clock has not moved, so the storage must still refuse without
  // trying to connect.
  EXPECT_EQ(fault(), cup::StorageFault::Unavailable) << "tried again before the pause was over";
  clock += 10000;
  EXPECT_FALSE(fault());
  EXPECT_EQ(storage->Rank(0, bee), 1);
}

TEST_F(PostgresStorage, ABatchThatLosesADeadlockRunsAgain) {
  auto storage = Storage::Open(*url_);
  const std::int32_t ann = JoinAs(*storage, QStringLiteral("Ann"));
  const std::int32_t bob = JoinAs(*storage, QStringLiteral("Bob"));
  storage->Record(Result(ann, 0, 10, 1), 1);
  storage->Record(Result(bob, 0, 10, 1), 1);

  // Another writer holds Bob's best and then asks for Ann's, while the batch
  // holds Ann's and waits for Bob's. The batch's wait is the older, so the
  // database breaks the deadlock by failing the batch.
  RawConnection other(*url_);
  RawConnection watcher(*url_);
  ASSERT_TRUE(other.ok() && watcher.ok());
  ASSERT_TRUE(other.Exec(QStringLiteral("BEGIN")));
  // In PostgreSQL a waiting session looks for a deadlock once its own deadlock_timeout has passed,
  // and the one that finds it is cancelled. With 60 seconds here, the batch's shorter default runs
  // out first.
  ASSERT_TRUE(other.Exec(QStringLiteral("SET LOCAL deadlock_timeout = '60s'")));
  // Sets the column to itself, which changes no value but locks Bob's row until the transaction
  // ends.
  ASSERT_TRUE(other.Exec(QStringLiteral("UPDATE bests SET played = played WHERE player = %1").arg(bob)));
  std::vector<RecordOutcome> outcomes;
  std::string failure;
  std::thread batch([&] {
    // An exception leaving the thread's function would end the whole process, so its text is kept
    // for the check after join.
    try {
      outcomes = storage->RecordAll({Result(ann, 0, 500, 2), Result(bob, 0, 600, 2)}, 2);
    } catch (const cup::StorageError& error) {
      failure = error.what();
    }
  });
  const QDeadlineTimer deadline(30000);
  // Waits until a session is really blocked on a lock, which is the batch waiting for Bob's row.
  // The watcher is outside any transaction, so each query sees the current state.
  while (
      !deadline.hasExpired() &&
      watcher.Exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'")) !=
          QStringLiteral("1")) {
  }
  // Closes the circle. This call blocks until the batch has been cancelled and has let go of Ann's
  // row; the COMMIT then frees Bob's for the batch's second run.
  EXPECT_TRUE(other.Exec(QStringLiteral("UPDATE bests SET played = played WHERE player = %1").arg(ann)));
  EXPECT_TRUE(other.Exec(QStringLiteral("COMMIT")));
  // outcomes and failure are written by the thread, so they may be read only after this.
  batch.join();
  EXPECT_EQ(failure, "");
  EXPECT_EQ(outcomes, (std::vector{RecordOutcome::Stored, RecordOutcome::Stored}));
  EXPECT_EQ(storage->Standings(0, 1).front().player, bob);
}

TEST(Storage, ASqliteFileDeletedOrReplacedUnderTheServerRefusesWrites) {
  for (const bool replaced : {false, true}) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cup.sqlite"));
    auto storage = Storage::Open(*cup::ParseDatabaseUrl(file, nullptr));
    const std::int32_t bee = JoinAs(*storage, QStringLiteral("Bee"));
    // Writing works while the file is in place, so the refusals below come from its removal.
    storage->ProbeWrite();
    // On Unix a removed file lives on for those who have it open. Without a check, writes would go
    // on succeeding and be lost when the storage closes.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(suffix));
    // Opened and closed at once, this leaves a new, empty cup under the old path, so checking that
    // a file exists there is not enough.
    if (replaced) Storage::Open(*cup::ParseDatabaseUrl(file, nullptr));
    try {
      storage->Record(Result(bee, 0, 10, 1), 1);
      ADD_FAILURE() << "a result was taken into a file no one will open again; replaced " << replaced;
    } catch (const cup::StorageError& error) {
      EXPECT_EQ(error.fault(), cup::StorageFault::Unwritable) << error.what();
    }
    EXPECT_THROW(storage->ProbeWrite(), cup::StorageError) << replaced;
    EXPECT_THROW(storage->Join(QStringLiteral("Wasp"), QStringLiteral("wasp"), 1), cup::StorageError)
        << replaced;
    EXPECT_TRUE(storage->FindPlayer(bee)) << "what it holds can still be read";
  }
}

TEST(Storage, TheWriteAheadLogStaysBoundedUnderReadsThatNeverPause) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("cup.sqlite"));
  const auto url = *cup::ParseDatabaseUrl(file, nullptr);
  auto storage = Storage::Open(url);
  constexpr std::int64_t kLimit = std::int64_t{1024} * 1024;
  storage->SetLogLimit(kLimit);
  const std::int32_t bee = JoinAs(*storage, QStringLiteral("Bee"));

  // Two readers whose read transactions overlap: one always holds a
  // snapshot, as a busy server's readers do.
  std::atomic<bool> stop{false};
  std::thread readers([&] {
    RawConnection one(url), two(url);
    RawConnection* open = &one;
    RawConnection* next = &two;
    open->Exec(QStringLiteral("BEGIN"));
    // In SQLite a plain BEGIN takes no snapshot yet; the first read does. Without this query the
    // reader would hold nothing back.
    open->Exec(QStringLiteral("SELECT COUNT(*) FROM results"));
    while (!stop) {
      // The next reader takes its snapshot before the current one commits, so there is no moment
      // without a reader. SQLite can't start its log over while a reader still uses it, which is
      // what lets the log grow.
      next->Exec(QStringLiteral("BEGIN"));
      next->Exec(QStringLiteral("SELECT COUNT(*) FROM results"));
      open->Exec(QStringLiteral("COMMIT"));
      std::swap(open, next);
    }
    open->Exec(QStringLiteral("COMMIT"));
  });
  qint64 largest = 0;
  for (int i = 0; i < 3000; ++i) {
    storage->Record(Result(bee, i % 4, 1 + i, i), i);
    // Measured after each write, because a log that grew and was cut back would look fine at the
    // end.
    largest = std::max(largest, QFileInfo(file + QStringLiteral("-wal")).size());
  }
  stop = true;
  readers.join();
  // The limit is 1 MiB and the test allows 3, as the log may pass the limit somewhat before it is
  // brought back.
  EXPECT_LT(largest, 3 * kLimit) << "the log grew with the writes";
}

}  // namespace

namespace {

TEST_P(StorageOn, UpgradesAVersionTwoCupKeepingEveryResultAndCountingItsRanks) {
  {
    // A cup as the second version of the server left it.
    RawConnection old(*url_);
    ASSERT_TRUE(old.ok());
    ASSERT_TRUE(old.Exec(QStringLiteral("CREATE TABLE cup_schema (version INTEGER NOT NULL)")));
    ASSERT_TRUE(old.Exec(QStringLiteral("INSERT INTO cup_schema VALUES (2)")));
    const auto steps = cup::SchemaSteps(cup::DialectFor(GetParam()));
    // Runs just the first two steps, so whatever later steps add is missing and Open has to create
    // and fill it.
    for (std::size_t step = 0; step < 2; ++step)
      for (const QString& sql : steps[step]) ASSERT_TRUE(old.Exec(sql)) << qPrintable(sql);
    ASSERT_TRUE(
        old.Exec(QStringLiteral("INSERT INTO players (number, name, name_key, joined_at) VALUES"
                                " (1, 'Ann', 'ann', 0), (2, 'Bob', 'bob', 0), (3, 'Cyd', 'cyd', 0)")));
    ASSERT_TRUE(old.Exec(QStringLiteral(
        "INSERT INTO results (block, player, game_type, score, played, identity_code, received_at) VALUES"
        " ('a', 1, 0, 100, 5, 1, 0), ('b', 1, 0, 300, 9, 1, 0), ('c', 2, 0, 300, 7, 1, 0),"
        " ('d', 3, 0, 20, 7, 1, 0), ('e', 3, 1, 50, 7, 1, 0)")));
    // The second version already kept bests, so they are written to match the results above: Ann's
    // is 300 in 9 seconds, not her 100.
    ASSERT_TRUE(
        old.Exec(QStringLiteral("INSERT INTO bests (game_type, player, score, played) VALUES"
                                " (0, 1, 300, 9), (0, 2, 300, 7), (0, 3, 20, 7), (1, 3, 50, 7)")));
  }
  auto storage = Open();
  EXPECT_EQ(storage->SchemaVersion(), cup::kSchemaVersion);
  EXPECT_EQ(storage->ReadTotals().results, 5);
  EXPECT_EQ(storage->ReadTotals().players, 3);
  EXPECT_EQ(storage->ResultCount(), 5);
  EXPECT_EQ(storage->Rank(0, 1), 1);
  EXPECT_EQ(storage->Rank(0, 2), 1);
  EXPECT_EQ(storage->Rank(0, 3), 3);
  EXPECT_EQ(storage->Standings(0, 10).front().player, 2);  // 300 in an earlier game
  // New results go on from the upgraded counts.
  EXPECT_EQ(storage->Record(Result(3, 0, 301, 20), 1), RecordOutcome::Stored);
  EXPECT_EQ(storage->Rank(0, 3), 1);
  // Cyd's 301 is now the only score above 300, so Ann goes from 1 to 2, still level with Bob.
  EXPECT_EQ(storage->Rank(0, 1), 2);
}

}  // namespace
