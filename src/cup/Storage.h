// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "cup/DatabaseUrl.h"
#include "cup/GroupCommit.h"
#include "cup/Submission.h"

namespace cup {

// The database could not be opened, upgraded or asked.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Player {
  std::int32_t number = 0;
  QString name;
  std::int64_t joinedUnixMs = 0;
};

// One player's best result of a game type, with its place.
struct Standing {
  int rank = 0;  // equal scores share a rank
  std::int32_t player = 0;
  QString name;
  std::int32_t score = 0;
  std::int32_t playedSeconds = 0;
};

struct StoredResult {
  std::int32_t player = 0;
  QString name;
  std::int32_t gameType = 0;
  std::int32_t score = 0;
  std::int32_t playedSeconds = 0;
  std::int64_t receivedUnixMs = 0;
};

enum class RecordOutcome { Stored, AlreadyRecorded, UnknownPlayer };

// A whole cup as stored, for moving it to another database.
struct CupContents {
  struct PlayerRow {
    Player player;
    QString key;
  };
  struct ResultRow {
    Submission result;
    std::int64_t receivedUnixMs = 0;
  };
  std::vector<PlayerRow> players;
  std::vector<ResultRow> results;
};

// The schema version this program writes; older ones are upgraded at open.
inline constexpr int kSchemaVersion = 2;

// One connection to the cup's database. A connection belongs to the thread
// that opened it. Uniqueness (one block stored once, one name per player) is
// held by the database's constraints, so any number of connections and
// processes may write at once.
class Storage {
 public:
  // Connects and brings the schema up to date. Throws StorageError.
  // Connections of one process to one database share a GroupCommit, so
  // that their results are committed together; without one, the
  // connection has its own.
  static std::unique_ptr<Storage> Open(const DatabaseUrl& url, const QString& password = QString(),
                                       std::shared_ptr<GroupCommit> writes = nullptr);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // The new player's number, or nothing when a name of that key is taken.
  // The name must have passed CheckPlayerName, which made the key.
  std::optional<Player> Join(const QString& name, const QString& key, std::int64_t nowUnixMs);
  std::optional<Player> FindPlayer(std::int32_t number);

  // Fills *player, when given, with the result's player if there is one.
  RecordOutcome Record(const Submission& result, std::int64_t nowUnixMs, Player* player = nullptr);

  // Best result per player of a game type, best first; among equal scores
  // the earlier game first.
  std::vector<Standing> Standings(int gameType, int limit);
  // The rank the player's best result of the game type holds; 0 without one.
  int Rank(int gameType, std::int32_t player);
  std::vector<StoredResult> Recent(int limit);
  std::vector<StoredResult> ResultsOf(std::int32_t player, int limit);

  int SchemaVersion();
  bool Ping();

  CupContents Export();
  // Stores a whole cup, numbers kept, in one transaction. The database must
  // hold no player yet (throws StorageError otherwise).
  void Import(const CupContents& contents);
  std::int64_t PlayerCount();
  std::int64_t ResultCount();

 private:
  explicit Storage(const QSqlDatabase& db, DatabaseKind kind);
  void Upgrade(DatabaseKind kind);
  // Makes the players' name keys again where they were made another way
  // than NameKey makes them now (StorageNameKeys.cpp).
  void UpdateNameKeys(DatabaseKind kind);
  RecordOutcome RecordNow(const Submission& result, std::int64_t nowUnixMs);
  // Runs a statement, prepared on first use and kept; the caller reads its
  // rows and then calls finish(), which ends the statement's read.
  QSqlQuery& Run(const QString& sql, std::initializer_list<QVariant> values = {});

  QSqlDatabase db_;
  DatabaseKind kind_;
  QString connection_;
  QHash<QString, QSqlQuery> prepared_;
  std::shared_ptr<GroupCommit> writes_;
};

}  // namespace cup
