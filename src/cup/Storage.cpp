// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The connection: opening, upgrading, reconnecting, running statements; and
// what the pages read.
#include <sys/stat.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <initializer_list>

#include "cup/Schema.h"
#include "cup/SqlDialect.h"
#include "cup/SqlRows.h"
#include "cup/Storage.h"

namespace cup {
namespace {

// Qt keeps its connections in a process-wide registry by name, and adding a second one under a
// used name replaces the first. The atomic counter gives each Storage its own name (cup-1, cup-2,
// ...) even when several threads construct one at once.
QString NewConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("cup-%1").arg(++counter);
}

// Steady rather than wall time, so that setting the system clock neither shortens nor stretches
// the pauses between reconnections. The value only has meaning as a difference.
std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A deadlock lost to another server is worth a few more tries; beyond
// that the load is pathological and the client is better told.
constexpr int kConflictAttempts = 5;

// Reads columns by position, so each caller must select them in this order: player, name, game
// type, score, played, received_at, id, hidden_at. A non-null hidden_at becomes hidden = true.
std::vector<StoredResult> ReadResults(QSqlQuery& query) {
  std::vector<StoredResult> rows;
  while (query.next()) {
    rows.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
                    query.value(3).toInt(), query.value(4).toInt(), query.value(5).toLongLong(),
                    query.value(6).toLongLong(), !query.value(7).isNull()});
  }
  query.finish();
  return rows;
}

}  // namespace

// Opens nothing: lost_ starts out true, so unless Open connects right away, the first Attempt
// does. Without a shared GroupCommit the connection gets its own, so writes_ is not null.
Storage::Storage(DatabaseUrl url, QString password, std::shared_ptr<GroupCommit> writes)
    : url_(std::move(url)),
      password_(std::move(password)),
      connection_(NewConnectionName()),
      writes_(writes ? std::move(writes) : std::make_shared<GroupCommit>()),
      steadyMs_(SteadyMs) {}

// The order matters: Qt wants no query or QSqlDatabase handle left on a connection when it is
// removed by name. So the prepared statements go first, then db_ is replaced by an empty handle,
// and only then is the name released.
Storage::~Storage() {
  prepared_.clear();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

// The class ClassifyError gives the error is what Attempt later decides by: run again, reconnect
// or give up. committing marks a failure that leaves open whether the commit took effect.
void Storage::Fail(const QString& what, const QSqlError& error, bool committing) const {
  throw StorageError((what + QStringLiteral(": ") + error.text()).toStdString(),
                     ClassifyError(url_.kind, error), committing);
}

void Storage::RunPlain(const QString& sql) {
  QSqlQuery query(db_);
  if (!query.exec(sql)) Fail(QStringLiteral("cannot run \"") + sql + QStringLiteral("\""), query.lastError());
}

QSqlQuery& Storage::Run(const QString& sql, std::initializer_list<QVariant> values) {
  return Run(sql, QVariantList(values));
}

// Statements are kept by their exact SQL text, so values belong in placeholders; text built with
// changing values would add an entry for each. The reference points into prepared_: read it to the
// end before the next Run, since the same text executes the same query object again and an
// insertion may move the entries.
QSqlQuery& Storage::Run(const QString& sql, const QVariantList& values) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) Fail(QStringLiteral("cannot prepare a query"), query.lastError());
    it = prepared_.insert(sql, query);
  }
  QSqlQuery& query = it.value();
  // An earlier use may have ended in an exception before its rows were finished; this ends that
  // read before new values are bound.
  query.finish();
  int position = 0;
  for (const QVariant& v : values) query.bindValue(position++, v);
  if (!query.exec()) Fail(QStringLiteral("a query failed"), query.lastError());
  return query;
}

// Connects directly rather than through Attempt, so a database that is away is reported at once,
// with no second try and no pause.
std::unique_ptr<Storage> Storage::Open(const DatabaseUrl& url, const QString& password,
                                       std::shared_ptr<GroupCommit> writes) {
  std::unique_ptr<Storage> storage(new Storage(url, password, std::move(writes)));
  storage->Connect();
  return storage;
}

std::unique_ptr<Storage> Storage::OpenLater(const DatabaseUrl& url, const QString& password,
                                            std::shared_ptr<GroupCommit> writes) {
  return std::unique_ptr<Storage>(new Storage(url, password, std::move(writes)));
}

// Serves both the first connection and every reconnection. On a reconnection db_ is already valid,
// so its registration and settings are kept and only the opening and what follows is repeated.
// lost_ is cleared as the very last step: a throw anywhere before leaves the connection marked
// lost, and the next Attempt starts over.
void Storage::Connect() {
  const SqlDialect& dialect = DialectFor(url_.kind);
  // Prepared statements belong to the connection they were made on and are of no use after it is
  // reopened.
  prepared_.clear();
  if (!db_.isValid()) {
    db_ = QSqlDatabase::addDatabase(dialect.driver, connection_);
    if (!db_.isValid())
      throw StorageError("the Qt SQL driver " + dialect.driver.toStdString() + " is not installed");
    db_.setConnectOptions(dialect.connectOptions);
    if (url_.kind == DatabaseKind::Sqlite) {
      db_.setDatabaseName(url_.path);
    } else {
      db_.setHostName(url_.host);
      db_.setPort(url_.port);
      db_.setUserName(url_.user);
      db_.setDatabaseName(url_.name);
      if (!password_.isEmpty()) db_.setPassword(password_);
    }
  }
  db_.close();
  // Closing ended whatever transaction was open, so there is nothing left to roll back.
  inTransaction_ = false;
  if (!db_.open()) {
    const QSqlError error = db_.lastError();
    // Refused or unreachable: the database is away, not broken.
    throw StorageError(
        ("cannot open the database " + url_.Display() + ": " + error.text()).toStdString(),
        url_.kind == DatabaseKind::Postgres ? StorageFault::Unavailable : ClassifyError(url_.kind, error));
  }
  for (const QString& sql : dialect.afterConnect) RunPlain(sql);
  // The limit is a setting of the connection, not of the file, so it is applied again after each
  // opening.
  if (url_.kind == DatabaseKind::Sqlite) SetLogLimit(logLimitBytes_);
  Upgrade();
  UpdateNameKeys();
  // file_ is set once and kept across reconnections; otherwise a reconnection would accept a file
  // put in the old one's place. When stat fails it stays empty and the next Connect tries again.
  if (url_.kind == DatabaseKind::Sqlite && url_.path != QLatin1String(":memory:") && !file_) {
    // The file as opened the first time: later writes check that the path
    // still leads to it.
    struct stat info {};
    if (stat(url_.path.toLocal8Bit().constData(), &info) == 0) file_ = std::pair{info.st_dev, info.st_ino};
  }
  lost_ = false;
}

// Brings the schema from the version found to kSchemaVersion, one step at a time; steps[v] leads
// from v to v + 1. From version 1 to 3 it runs steps[1] and steps[2], then stores 3. A new
// database has an empty cup_schema, reads as version 0 and gets every step.
void Storage::Upgrade() {
  const SqlDialect& dialect = DialectFor(url_.kind);
  RunPlain(QStringLiteral("CREATE TABLE IF NOT EXISTS cup_schema (version INTEGER NOT NULL)"));
  // The usual case ends here without taking the upgrade's lock. A newer version does not match
  // either, and is refused inside the transaction below.
  if (SchemaVersion() == kSchemaVersion) return;

  for (const QString& sql : dialect.beginUpgrade) RunPlain(sql);
  try {
    const int found = SchemaVersion();  // again: another process may have upgraded meanwhile
    if (found > kSchemaVersion) {
      throw StorageError("the database has schema version " + std::to_string(found) +
                         ", newer than this program's " + std::to_string(kSchemaVersion));
    }
    const auto steps = SchemaSteps(dialect);
    for (int version = found; version < kSchemaVersion; ++version) {
      for (const QString& sql : steps[static_cast<std::size_t>(version)]) RunPlain(sql);
    }
    // Equal when another process finished the upgrade while this one waited to begin; then no step
    // ran and the commit merely ends the transaction. Otherwise the old row is replaced, so the
    // table keeps a single version.
    if (found != kSchemaVersion) {
      RunPlain(QStringLiteral("DELETE FROM cup_schema"));
      Run(QStringLiteral("INSERT INTO cup_schema (version) VALUES (?)"), {kSchemaVersion});
    }
    RunPlain(QStringLiteral("COMMIT"));
  } catch (...) {
    // The result is ignored so that the caller gets the error that stopped the upgrade, not one
    // from the rollback.
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
  for (const QString& sql : dialect.afterUpgrade) RunPlain(sql);
}

// May be called before connecting: the value is kept and Connect applies it. SQLite is told half
// the limit as the size to cut the log back to, so the default of 16 MiB gives 8388608 bytes.
void Storage::SetLogLimit(std::int64_t bytes) {
  logLimitBytes_ = bytes;
  if (url_.kind == DatabaseKind::Sqlite && db_.isOpen())
    RunPlain(QStringLiteral("PRAGMA journal_size_limit = %1").arg(bytes / 2));
}

// A real round trip, because an open handle does not show whether the server still answers.
// Attempt calls it only after rolling back: PostgreSQL refuses even this query inside a
// transaction that has failed.
bool Storage::Alive() {
  QSqlQuery query(db_);
  return query.exec(QStringLiteral("SELECT 1")) && query.next();
}

// Loops until work succeeds or an error is final. A conflict is tried again at once, up to the
// fifth attempt. A lost connection sets lost_ and goes round once more, where the top of the loop
// reconnects; a second loss in the same call is thrown. Since work may run several times, it must
// reset whatever it fills in.
void Storage::Attempt(const std::function<void()>& work) {
  bool maybeCommitted = false;
  bool reconnected = false;
  for (int attempt = 1;; ++attempt) {
    if (lost_) {
      const std::int64_t now = steadyMs_();
      if (!reconnect_.Due(now)) {
        throw StorageError("the database " + url_.Display().toStdString() +
                               " is away; a new connection is tried after a pause",
                           StorageFault::Unavailable, maybeCommitted);
      }
      try {
        Connect();
        reconnect_.Succeeded();
      } catch (const StorageError& error) {
        // lost_ is still true here, so later calls fail quickly until reconnect_ says the next try
        // is due. A fault of Failed is passed on as it is; any other is reported as Unavailable.
        reconnect_.Failed(now);
        throw StorageError(
            error.what(),
            error.fault() == StorageFault::Failed ? StorageFault::Failed : StorageFault::Unavailable,
            maybeCommitted);
      }
    }
    try {
      // Tells work that an earlier round may have committed after all, so that a write finding its
      // own rows stored can recognize them. Cleared on every way out, so it does not leak into the
      // next call.
      afterUncertainCommit_ = maybeCommitted;
      work();
      afterUncertainCommit_ = false;
      return;
    } catch (const StorageError& error) {
      afterUncertainCommit_ = false;
      if (inTransaction_) {
        // On a dead connection this fails too, which does not matter: the transaction is gone with
        // the connection.
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        inTransaction_ = false;
      }
      // Once uncertain, it stays so for the rest of the call: a later attempt that fails for
      // another reason does not settle what became of the first commit.
      maybeCommitted = maybeCommitted || error.maybeCommitted();
      StorageFault fault = error.fault();
      // A statement that failed for a reason of its own leaves the
      // connection usable; one that failed on a dead connection does not.
      if (fault != StorageFault::Unavailable && url_.kind == DatabaseKind::Postgres && !Alive())
        fault = StorageFault::Unavailable;
      if (fault == StorageFault::Conflict && attempt < kConflictAttempts) continue;
      if (fault == StorageFault::Unavailable) {
        lost_ = true;
        if (!reconnected) {
          reconnected = true;
          continue;
        }
      }
      // Thrown anew rather than passed on, to carry the fault as corrected above and the
      // uncertainty gathered over all attempts.
      throw StorageError(error.what(), fault, maybeCommitted);
    } catch (...) {
      // Exceptions of other types, thrown by work itself, are not tried again; only the
      // transaction and the flag are tidied up.
      if (inTransaction_) {
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        inTransaction_ = false;
      }
      afterUncertainCommit_ = false;
      throw;
    }
  }
}

// Not wrapped in Attempt, because Connect calls it through Upgrade and Attempt calls Connect. It
// therefore needs an open connection. MAX over an empty table gives one row holding NULL, which
// reads as 0.
int Storage::SchemaVersion() {
  return ReadOne(Run(QStringLiteral("SELECT MAX(version) FROM cup_schema")), 0).toInt();
}

std::optional<Player> Storage::FindPlayer(std::int32_t number) {
  std::optional<Player> player;
  Attempt([&] {
    QSqlQuery& q = Run(
        QStringLiteral("SELECT number, name, joined_at, hidden_at FROM players WHERE number = ?"), {number});
    // A repeated run must not keep a player that an earlier, failed run had read.
    player.reset();
    if (q.next())
      player =
          Player{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong(), !q.value(3).isNull()};
    q.finish();
  });
  return player;
}

// Equal scores share a rank and the next one skips: 900, 900, 700 are ranked 1, 1, 3. Ties are
// listed by the earlier game, then the lower player number, so the cut at the limit falls the same
// way each time.
std::vector<Standing> Storage::Standings(int gameType, int limit) {
  std::vector<Standing> rows;
  Attempt([&] {
    // Only the rows shown are ranked: every best above the last one shown
    // is shown too, so ranks within them are the ranks of the whole cup.
    QSqlQuery& q =
        Run(QStringLiteral(
                "SELECT RANK() OVER (ORDER BY top.score DESC), top.player, p.name, top.score, top.played"
                " FROM (SELECT player, score, played FROM bests WHERE game_type = ?"
                "  ORDER BY score DESC, played, player LIMIT ?) top"
                " JOIN players p ON p.number = top.player"
                " ORDER BY top.score DESC, top.played, top.player"),
            {gameType, limit});
    rows.clear();
    while (q.next()) {
      rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                      q.value(4).toInt()});
    }
    q.finish();
  });
  return rows;
}

std::array<std::vector<Standing>, 4> Storage::AllStandings(int limit) {
  std::array<std::vector<Standing>, 4> all;
  Attempt([&] {
    // One statement for the four, each part as Standings' own: one round
    // trip to the database for the home page's tables.
    QString sql;
    for (int type = 0; type < 4; ++type) {
      if (type > 0) sql += QStringLiteral(" UNION ALL ");
      // Each part is wrapped in a named subquery because SQLite allows no ORDER BY directly before
      // UNION ALL. The game type is written into the text as the first column, since the loop only
      // gives 0 to 3; the limit stays a placeholder and is bound four times.
      sql += QStringLiteral(
                 "SELECT * FROM (SELECT %1, RANK() OVER (ORDER BY top.score DESC), top.player, p.name, "
                 "top.score,"
                 " top.played FROM (SELECT player, score, played FROM bests WHERE game_type = %1"
                 "  ORDER BY score DESC, played, player LIMIT ?) top"
                 " JOIN players p ON p.number = top.player"
                 " ORDER BY top.score DESC, top.played, top.player) t%1")
                 .arg(type);
    }
    QSqlQuery& q = Run(sql, {limit, limit, limit, limit});
    for (auto& rows : all) rows.clear();
    while (q.next()) {
      // The first column is the literal game type from the loop above, so the index stays within
      // the array.
      all[static_cast<std::size_t>(q.value(0).toInt())].push_back({q.value(1).toInt(), q.value(2).toInt(),
                                                                   q.value(3).toString(), q.value(4).toInt(),
                                                                   q.value(5).toInt()});
    }
    q.finish();
  });
  return all;
}

// Adds up kept counts instead of going through all bests. If kScoreBand were 100, a best of 250
// would lie in band 2: the players of bands 3 and up are counted whole, then those with scores
// from 251 to 299, and 1 is added. Equal scores are not counted, so they share the rank. Without a
// best there is no row and the fallback 0 is returned.
int Storage::Rank(int gameType, std::int32_t player) {
  int rank = 0;
  Attempt([&] {
    // Everyone above: whole bands of scores above this one's band, and the
    // higher scores inside it.
    rank = ReadOne(Run(QStringLiteral("SELECT 1 + (SELECT COALESCE(SUM(players), 0) FROM score_bands"
                                      "  WHERE game_type = mine.game_type AND band > mine.score / %1)"
                                      " + (SELECT COALESCE(SUM(players), 0) FROM score_counts"
                                      "  WHERE game_type = mine.game_type AND score > mine.score"
                                      "  AND score < (mine.score / %1 + 1) * %1)"
                                      " FROM bests mine WHERE mine.game_type = ? AND mine.player = ?")
                           .arg(kScoreBand),
                       {gameType, player}),
                   0)
               .toInt();
  });
  return rank;
}

// Newest is judged by id, not by the time received. ReadResults builds a fresh list, so a repeated
// run replaces the rows instead of adding to them.
std::vector<StoredResult> Storage::Recent(int limit) {
  std::vector<StoredResult> rows;
  Attempt([&] {
    rows = ReadResults(
        Run(QStringLiteral(
                "SELECT r.player, p.name, r.game_type, r.score, r.played, r.received_at, r.id, r.hidden_at"
                " FROM results r JOIN players p ON p.number = r.player"
                " WHERE r.hidden_at IS NULL AND p.hidden_at IS NULL"
                " ORDER BY r.id DESC LIMIT ?"),
            {limit}));
  });
  return rows;
}

// Best score first, ties by the earlier game and then the lower id. A hidden player gives an empty
// list, the same as one without results.
std::vector<StoredResult> Storage::ResultsOf(std::int32_t player, int limit) {
  std::vector<StoredResult> rows;
  Attempt([&] {
    rows = ReadResults(
        Run(QStringLiteral(
                "SELECT r.player, p.name, r.game_type, r.score, r.played, r.received_at, r.id, r.hidden_at"
                " FROM results r JOIN players p ON p.number = r.player"
                " WHERE r.player = ? AND r.hidden_at IS NULL AND p.hidden_at IS NULL"
                " ORDER BY r.score DESC, r.played, r.id LIMIT ?"),
            {player, limit}));
  });
  return rows;
}

// Neither hidden_at filters nor limits, unlike the two above; the hidden flag of each row tells
// them apart.
std::vector<StoredResult> Storage::AllResultsOf(std::int32_t player) {
  std::vector<StoredResult> rows;
  Attempt([&] {
    rows = ReadResults(
        Run(QStringLiteral(
                "SELECT r.player, p.name, r.game_type, r.score, r.played, r.received_at, r.id, r.hidden_at"
                " FROM results r JOIN players p ON p.number = r.player"
                " WHERE r.player = ? ORDER BY r.id"),
            {player}));
  });
  return rows;
}

// Reads one kept row, so the cost does not grow with the cup. Without that row all three numbers
// stay 0.
Totals Storage::ReadTotals() {
  Totals totals;
  Attempt([&] {
    QSqlQuery& q = Run(QStringLiteral("SELECT changes, players, results FROM cup_totals"));
    if (q.next()) totals = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
    q.finish();
  });
  return totals;
}

}  // namespace cup
