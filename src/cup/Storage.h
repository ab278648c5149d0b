// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "cup/Backoff.h"
#include "cup/DatabaseUrl.h"
#include "cup/GroupCommit.h"
#include "cup/StorageError.h"
#include "cup/Submission.h"

namespace cup {

struct Player {
  std::int32_t number = 0;
  QString name;
  std::int64_t joinedUnixMs = 0;
  bool hidden = false;  // by the operator: not in the standings, no page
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
  std::int64_t id = 0;  // the operator names a result by it
  bool hidden = false;
};

// What is kept rather than counted: shown players and results, and a number
// that grows with every change of what the pages show, made by any server
// sharing the database.
struct Totals {
  std::int64_t changes = 0;
  std::int64_t players = 0;
  std::int64_t results = 0;
};

// Who did what to the cup by hand, and why.
struct AuditNote {
  QString operatorName;
  QString reason;
  std::int64_t atUnixMs = 0;
};

struct AuditEntry {
  std::int64_t id = 0;
  AuditNote note;
  QString action;
  std::int32_t player = 0;  // 0: none
  std::int64_t result = 0;  // 0: none
  QString details;
};

enum class ModerationOutcome { Done, NotFound, Unchanged, NameTaken };

// A whole cup as stored, for moving it to another database.
struct CupContents {
  struct PlayerRow {
    Player player;
    QString key;
    std::optional<std::int64_t> hiddenAt = std::nullopt;
  };
  struct ResultRow {
    Submission result;
    std::int64_t receivedUnixMs = 0;
    std::optional<std::int64_t> hiddenAt = std::nullopt;
  };
  std::vector<PlayerRow> players;
  std::vector<ResultRow> results;
  std::vector<AuditEntry> audit;
};

// The schema version this program writes; older ones are upgraded at open.
inline constexpr int kSchemaVersion = 3;

// One connection to the cup's database. A connection belongs to the thread
// that opened it. Uniqueness (one block stored once, one name per player) is
// held by the database's constraints, so any number of connections and
// processes may write at once.
//
// A connection that is lost (the database restarted) is opened again on a
// later call, at once the first time and then with growing pauses while the
// database stays away; a call that fails on a lost connection, or loses a
// deadlock, is run again where that is safe (every call here is: each
// write can tell its own earlier attempt from another's).
class Storage {
 public:
  // Connects and brings the schema up to date. Throws StorageError.
  // Connections of one process to one database share a GroupCommit, so
  // that their results are committed together; without one, the
  // connection has its own.
  static std::unique_ptr<Storage> Open(const DatabaseUrl& url, const QString& password = QString(),
                                       std::shared_ptr<GroupCommit> writes = nullptr);
  // The same, connecting on first use (with the pauses of a reconnection),
  // so that a thread can have its connection while the database is away.
  static std::unique_ptr<Storage> OpenLater(const DatabaseUrl& url, const QString& password,
                                            std::shared_ptr<GroupCommit> writes);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // The new player's number, or nothing when a name of that key is taken.
  // The name must have passed CheckPlayerName, which made the key.
  std::optional<Player> Join(const QString& name, const QString& key, std::int64_t nowUnixMs);
  // Hidden players too (Player::hidden).
  std::optional<Player> FindPlayer(std::int32_t number);

  // Fills *player, when given, with the result's player if there is one.
  RecordOutcome Record(const Submission& result, std::int64_t nowUnixMs, Player* player = nullptr);
  // Many results in one transaction, for tools and tests; the players must
  // have joined.
  std::vector<RecordOutcome> RecordAll(const std::vector<Submission>& results, std::int64_t nowUnixMs);

  // Best result per shown player of a game type, best first; among equal
  // scores the earlier game first.
  std::vector<Standing> Standings(int gameType, int limit);
  // The same for the four game types at once, by game type.
  std::array<std::vector<Standing>, 4> AllStandings(int limit);
  // The rank the player's best result of the game type holds; 0 without one.
  int Rank(int gameType, std::int32_t player);
  // Shown results only, of shown players.
  std::vector<StoredResult> Recent(int limit);
  std::vector<StoredResult> ResultsOf(std::int32_t player, int limit);
  Totals ReadTotals();

  // Writes a row that holds nothing: throws StorageError when the database
  // would refuse a result now.
  void ProbeWrite();
  int SchemaVersion();

  // The operator's hand (gravok-cupd's commands): each action is kept in the
  // audit table with its note, in the same transaction.
  std::vector<StoredResult> AllResultsOf(std::int32_t player);  // hidden ones too, with their ids
  ModerationOutcome HideResult(std::int64_t result, const AuditNote& note);
  ModerationOutcome RestoreResult(std::int64_t result, const AuditNote& note);
  ModerationOutcome HidePlayer(std::int32_t player, const AuditNote& note);
  ModerationOutcome RestorePlayer(std::int32_t player, const AuditNote& note);
  // name and key as CheckPlayerName gives them.
  ModerationOutcome RenamePlayer(std::int32_t player, const QString& name, const QString& key,
                                 const AuditNote& note);
  std::vector<AuditEntry> Audit(int limit);  // newest first

  CupContents Export();
  // Stores a whole cup, numbers kept, in one transaction. The database must
  // hold no player yet (throws StorageError otherwise).
  void Import(const CupContents& contents);
  // Counted, not kept: for checking a copy.
  std::int64_t PlayerCount();
  std::int64_t ResultCount();

  // SQLite: the write-ahead log is folded back into the file and cut short
  // whenever a commit leaves it larger than this.
  void SetLogLimit(std::int64_t bytes);
  // The clock of the pauses between reconnections (milliseconds of a steady
  // clock; the system's by default).
  void SetSteadyClock(std::function<std::int64_t()> clock) { steadyMs_ = std::move(clock); }

 private:
  Storage(DatabaseUrl url, QString password, std::shared_ptr<GroupCommit> writes);

  void Connect();
  void Upgrade();
  // Makes the players' name keys again where they were made another way
  // than NameKey makes them now (StorageNameKeys.cpp).
  void UpdateNameKeys();
  // Runs work, reconnecting first where the connection was lost; runs it
  // again after a lost connection (once) or a lost deadlock (a few times).
  // work must be safe to repeat and leave no transaction open on success.
  void Attempt(const std::function<void()>& work);
  bool Alive();

  void BeginWrite();
  void CommitWrite();
  // Refuses writes to an SQLite file that is no longer the one opened.
  void CheckFile();
  void KeepLogSmall();

  // Runs a statement, prepared on first use and kept; the caller reads its
  // rows and then calls finish(), which ends the statement's read.
  QSqlQuery& Run(const QString& sql, std::initializer_list<QVariant> values = {});
  QSqlQuery& Run(const QString& sql, const QVariantList& values);
  void RunPlain(const QString& sql);
  [[noreturn]] void Fail(const QString& what, const QSqlError& error, bool committing = false) const;

  // Inside a write transaction.
  void StoreResults(const std::vector<GroupCommit::Write*>& batch);
  using CountChanges = std::map<std::pair<int, int>, std::int64_t>;  // (game type, score) -> players
  using Candidates =
      std::map<std::pair<std::int32_t, int>, std::pair<int, int>>;  // (player, type) -> (score, played)
  // Makes each candidate its player's best where it is better; gives the
  // players found hidden, whose bests are left alone.
  std::set<std::int32_t> KeepBests(const Candidates& candidates, CountChanges& counts);
  struct BatchRows {
    std::set<std::int32_t> hiddenPlayers;
    Candidates bests;  // the bests stored now
  };
  BatchRows LockBatchRows(const Candidates& candidates);
  // Stores a first best; when another was stored meanwhile, gives it (and
  // stores nothing).
  std::optional<std::pair<int, int>> StoreFirstBest(int gameType, std::int32_t player,
                                                    std::pair<int, int> best);
  void MoveBest(int gameType, std::int32_t player, std::optional<std::pair<int, int>> from,
                std::optional<std::pair<int, int>> to, CountChanges& counts);
  void RecomputeBest(int gameType, std::int32_t player, CountChanges& counts);
  void ApplyCounts(const CountChanges& counts);
  void RecountTotals();
  void NoteChange(std::int64_t players, std::int64_t results);
  void Keep(const QString& action, std::int32_t player, std::int64_t result, const QString& details,
            const AuditNote& note);
  ModerationOutcome SetResultHidden(std::int64_t result, bool hidden, const AuditNote& note);
  ModerationOutcome SetPlayerHidden(std::int32_t player, bool hidden, const AuditNote& note);

  DatabaseUrl url_;
  QString password_;
  QString connection_;
  QSqlDatabase db_;
  QHash<QString, QSqlQuery> prepared_;
  std::shared_ptr<GroupCommit> writes_;
  bool lost_ = true;  // not connected yet, or the connection broke
  bool inTransaction_ = false;
  // Set while work runs again after a commit whose outcome is not known:
  // what it finds stored may be its own.
  bool afterUncertainCommit_ = false;
  Backoff reconnect_;
  std::optional<std::pair<dev_t, ino_t>> file_;  // the SQLite file opened
  bool replaced_ = false;
  std::int64_t logLimitBytes_ = std::int64_t{16} * 1024 * 1024;
  std::int64_t nextCheckpointBytes_ = 0;
  std::function<std::int64_t()> steadyMs_;
};

}  // namespace cup
