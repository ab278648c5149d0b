// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Storage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <initializer_list>

#include "cup/Schema.h"
#include "cup/SqlDialect.h"

namespace cup {
namespace {

QString NewConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("cup-%1").arg(++counter);
}

[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
  throw StorageError((what + QStringLiteral(": ") + error.text()).toStdString());
}

void RunPlain(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) Fail(QStringLiteral("cannot run \"") + sql + QStringLiteral("\""), query.lastError());
}

std::vector<StoredResult> ReadResults(QSqlQuery& query) {
  std::vector<StoredResult> rows;
  while (query.next()) {
    rows.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
                    query.value(3).toInt(), query.value(4).toInt(), query.value(5).toLongLong()});
  }
  query.finish();
  return rows;
}

// The first column of the first row, or the fallback without a row.
QVariant ReadOne(QSqlQuery& query, const QVariant& fallback = QVariant()) {
  QVariant value = query.next() ? query.value(0) : fallback;
  query.finish();
  return value;
}

}  // namespace

Storage::Storage(const QSqlDatabase& db, DatabaseKind kind)
    : db_(db), kind_(kind), connection_(db.connectionName()) {}

Storage::~Storage() {
  prepared_.clear();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery& Storage::Run(const QString& sql, std::initializer_list<QVariant> values) {
  auto it = prepared_.find(sql);
  if (it == prepared_.end()) {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) Fail(QStringLiteral("cannot prepare a query"), query.lastError());
    it = prepared_.insert(sql, query);
  }
  QSqlQuery& query = it.value();
  query.finish();
  int position = 0;
  for (const QVariant& v : values) query.bindValue(position++, v);
  if (!query.exec()) Fail(QStringLiteral("a query failed"), query.lastError());
  return query;
}

std::unique_ptr<Storage> Storage::Open(const DatabaseUrl& url, const QString& password,
                                       std::shared_ptr<GroupCommit> writes) {
  const SqlDialect& dialect = DialectFor(url.kind);
  const QString name = NewConnectionName();
  std::unique_ptr<Storage> storage;
  {
    // The storage removes the connection again on failure.
    storage.reset(new Storage(QSqlDatabase::addDatabase(dialect.driver, name), url.kind));
    QSqlDatabase& db = storage->db_;
    if (!db.isValid())
      throw StorageError("the Qt SQL driver " + dialect.driver.toStdString() + " is not installed");
    db.setConnectOptions(dialect.connectOptions);
    if (url.kind == DatabaseKind::Sqlite) {
      db.setDatabaseName(url.path);
    } else {
      db.setHostName(url.host);
      db.setPort(url.port);
      db.setUserName(url.user);
      db.setDatabaseName(url.name);
      if (!password.isEmpty()) db.setPassword(password);
    }
    if (!db.open()) Fail(QStringLiteral("cannot open the database ") + url.Display(), db.lastError());
    for (const QString& sql : dialect.afterConnect) RunPlain(db, sql);
  }
  storage->Upgrade(url.kind);
  storage->UpdateNameKeys(url.kind);
  storage->writes_ = writes ? std::move(writes) : std::make_shared<GroupCommit>();
  return storage;
}

void Storage::Upgrade(DatabaseKind kind) {
  const SqlDialect& dialect = DialectFor(kind);
  QSqlDatabase& db = db_;
  RunPlain(db, QStringLiteral("CREATE TABLE IF NOT EXISTS cup_schema (version INTEGER NOT NULL)"));
  if (SchemaVersion() == kSchemaVersion) return;

  for (const QString& sql : dialect.beginUpgrade) RunPlain(db, sql);
  try {
    const int found = SchemaVersion();  // again: another process may have upgraded meanwhile
    if (found > kSchemaVersion) {
      throw StorageError("the database has schema version " + std::to_string(found) +
                         ", newer than this program's " + std::to_string(kSchemaVersion));
    }
    const auto steps = SchemaSteps(dialect);
    for (int version = found; version < kSchemaVersion; ++version) {
      for (const QString& sql : steps[static_cast<std::size_t>(version)]) RunPlain(db, sql);
    }
    if (found != kSchemaVersion) {
      RunPlain(db, QStringLiteral("DELETE FROM cup_schema"));
      Run(QStringLiteral("INSERT INTO cup_schema (version) VALUES (?)"), {kSchemaVersion});
    }
    RunPlain(db, QStringLiteral("COMMIT"));
  } catch (...) {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

int Storage::SchemaVersion() {
  return ReadOne(Run(QStringLiteral("SELECT MAX(version) FROM cup_schema")), 0).toInt();
}

bool Storage::Ping() {
  QSqlQuery query(db_);
  return query.exec(QStringLiteral("SELECT 1")) && query.next();
}

std::optional<Player> Storage::Join(const QString& name, const QString& key, std::int64_t nowUnixMs) {
  // The unique key decides between two players who pick one name at once.
  const QVariant number =
      ReadOne(Run(QStringLiteral("INSERT INTO players (name, name_key, joined_at) VALUES (?, ?, ?)"
                                 " ON CONFLICT (name_key) DO NOTHING RETURNING number"),
                  {name, key, QVariant::fromValue<qint64>(nowUnixMs)}));
  if (!number.isValid()) return std::nullopt;
  return Player{number.toInt(), name, nowUnixMs};
}

std::optional<Player> Storage::FindPlayer(std::int32_t number) {
  QSqlQuery& q =
      Run(QStringLiteral("SELECT number, name, joined_at FROM players WHERE number = ?"), {number});
  std::optional<Player> player;
  if (q.next()) player = Player{q.value(0).toInt(), q.value(1).toString(), q.value(2).toLongLong()};
  q.finish();
  return player;
}

RecordOutcome Storage::Record(const Submission& result, std::int64_t nowUnixMs, Player* player) {
  const auto found = FindPlayer(result.playerNumber);
  if (!found) return RecordOutcome::UnknownPlayer;
  if (player) *player = *found;
  RecordOutcome outcome = RecordOutcome::AlreadyRecorded;
  GroupCommit::Write write;
  write.apply = [&](Storage& committer) { outcome = committer.RecordNow(result, nowUnixMs); };
  writes_->Run(write, [this](const std::vector<GroupCommit::Write*>& batch) {
    // Whichever thread commits does so on its own connection.
    QSqlDatabase& db = db_;
    if (!db.transaction()) Fail(QStringLiteral("cannot begin a transaction"), db.lastError());
    try {
      for (GroupCommit::Write* w : batch) w->apply(*this);
      if (!db.commit()) Fail(QStringLiteral("cannot commit"), db.lastError());
    } catch (...) {
      db.rollback();
      throw;
    }
  });
  return outcome;
}

// One result inside this connection's open transaction.
RecordOutcome Storage::RecordNow(const Submission& result, std::int64_t nowUnixMs) {
  {
    // The unique block decides between two copies that arrive at once.
    QSqlQuery& insert =
        Run(QStringLiteral("INSERT INTO results"
                           " (block, player, game_type, score, played, identity_code, received_at)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (block) DO NOTHING"),
            {QString::fromLatin1(result.digits), result.playerNumber, result.gameType, result.score,
             result.playedSeconds, result.identityCode, QVariant::fromValue<qint64>(nowUnixMs)});
    const bool stored = insert.numRowsAffected() == 1;
    insert.finish();
    if (stored) {
      // A better score, or the same score from an earlier game, replaces
      // the player's best.
      Run(QStringLiteral("INSERT INTO bests (game_type, player, score, played) VALUES (?, ?, ?, ?)"
                         " ON CONFLICT (game_type, player) DO UPDATE SET score = excluded.score, played = "
                         "excluded.played"
                         " WHERE excluded.score > bests.score"
                         " OR (excluded.score = bests.score AND excluded.played < bests.played)"),
          {result.gameType, result.playerNumber, result.score, result.playedSeconds})
          .finish();
    }
    return stored ? RecordOutcome::Stored : RecordOutcome::AlreadyRecorded;
  }
}

std::vector<Standing> Storage::Standings(int gameType, int limit) {
  QSqlQuery& q =
      Run(QStringLiteral("SELECT RANK() OVER (ORDER BY b.score DESC), b.player, p.name, b.score, b.played"
                         " FROM bests b JOIN players p ON p.number = b.player WHERE b.game_type = ?"
                         " ORDER BY b.score DESC, b.played, b.player LIMIT ?"),
          {gameType, limit});
  std::vector<Standing> rows;
  while (q.next()) {
    rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                    q.value(4).toInt()});
  }
  q.finish();
  return rows;
}

int Storage::Rank(int gameType, std::int32_t player) {
  QSqlQuery& q = Run(QStringLiteral("SELECT 1 + (SELECT COUNT(*) FROM bests b"
                                    "  WHERE b.game_type = mine.game_type AND b.score > mine.score)"
                                    " FROM bests mine WHERE mine.game_type = ? AND mine.player = ?"),
                     {gameType, player});
  return ReadOne(q, 0).toInt();
}

std::vector<StoredResult> Storage::Recent(int limit) {
  return ReadResults(
      Run(QStringLiteral("SELECT r.player, p.name, r.game_type, r.score, r.played, r.received_at"
                         " FROM results r JOIN players p ON p.number = r.player"
                         " ORDER BY r.id DESC LIMIT ?"),
          {limit}));
}

std::vector<StoredResult> Storage::ResultsOf(std::int32_t player, int limit) {
  return ReadResults(
      Run(QStringLiteral("SELECT r.player, p.name, r.game_type, r.score, r.played, r.received_at"
                         " FROM results r JOIN players p ON p.number = r.player"
                         " WHERE r.player = ? ORDER BY r.score DESC, r.played, r.id LIMIT ?"),
          {player, limit}));
}

}  // namespace cup

namespace cup {

std::int64_t Storage::PlayerCount() {
  return ReadOne(Run(QStringLiteral("SELECT COUNT(*) FROM players")), 0).toLongLong();
}

std::int64_t Storage::ResultCount() {
  return ReadOne(Run(QStringLiteral("SELECT COUNT(*) FROM results")), 0).toLongLong();
}

CupContents Storage::Export() {
  CupContents contents;
  QSqlQuery& players =
      Run(QStringLiteral("SELECT number, name, joined_at, name_key FROM players ORDER BY number"));
  while (players.next()) {
    contents.players.push_back(
        {{players.value(0).toInt(), players.value(1).toString(), players.value(2).toLongLong()},
         players.value(3).toString()});
  }
  players.finish();
  QSqlQuery& results =
      Run(QStringLiteral("SELECT player, game_type, score, played, identity_code, block, received_at"
                         " FROM results ORDER BY id"));
  while (results.next()) {
    contents.results.push_back(
        {{results.value(0).toInt(), results.value(1).toInt(), results.value(2).toInt(),
          results.value(3).toInt(), results.value(4).toInt(), results.value(5).toByteArray()},
         results.value(6).toLongLong()});
  }
  results.finish();
  return contents;
}

void Storage::Import(const CupContents& contents) {
  if (PlayerCount() != 0) throw StorageError("the database to copy to already holds a cup");
  if (!db_.transaction()) Fail(QStringLiteral("cannot begin a transaction"), db_.lastError());
  try {
    for (const auto& row : contents.players) {
      Run(QStringLiteral("INSERT INTO players (number, name, name_key, joined_at) VALUES (?, ?, ?, ?)"),
          {row.player.number, row.player.name, row.key, QVariant::fromValue<qint64>(row.player.joinedUnixMs)})
          .finish();
    }
    for (const auto& row : contents.results) {
      if (RecordNow(row.result, row.receivedUnixMs) != RecordOutcome::Stored)
        throw StorageError("a result of the cup to copy is there twice");
    }
    for (const QString& sql : DialectFor(kind_).afterImport) RunPlain(db_, sql);
    if (!db_.commit()) Fail(QStringLiteral("cannot commit"), db_.lastError());
  } catch (...) {
    db_.rollback();
    throw;
  }
}

}  // namespace cup
