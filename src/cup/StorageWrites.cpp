// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the players' requests write: joins and results, with what is kept
// beside them (bests, score counts, totals), and the health probe.
#include <sys/stat.h>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <set>

#include "cup/Schema.h"
#include "cup/SqlDialect.h"
#include "cup/SqlRows.h"
#include "cup/Storage.h"

namespace cup {
namespace {

QVariant Ms(std::int64_t unixMs) { return QVariant::fromValue<qint64>(unixMs); }

// (score, played) of a best: a higher score, or the same one earlier.
bool Better(std::pair<int, int> a, std::pair<int, int> b) {
  return a.first > b.first || (a.first == b.first && a.second < b.second);
}

}  // namespace

void Storage::BeginWrite() {
  CheckFile();
  RunPlain(DialectFor(url_.kind).beginWrite);
  inTransaction_ = true;
}

void Storage::CommitWrite() {
  QSqlQuery query(db_);
  if (!query.exec(QStringLiteral("COMMIT"))) Fail(QStringLiteral("cannot commit"), query.lastError(), true);
  inTransaction_ = false;
  KeepLogSmall();
}

void Storage::CheckFile() {
  if (!file_) return;
  struct stat info {};
  if (!replaced_ && (stat(url_.path.toLocal8Bit().constData(), &info) != 0 ||
                     std::pair{info.st_dev, info.st_ino} != *file_))
    replaced_ = true;
  // Whatever is written now would go to a file no one will open again.
  if (replaced_) {
    throw StorageError("the database file " + url_.path.toStdString() +
                           " was deleted or replaced while the server ran; writes are refused until it "
                           "is restarted",
                       StorageFault::Unwritable);
  }
}

void Storage::KeepLogSmall() {
  if (url_.kind != DatabaseKind::Sqlite || !file_) return;
  // Readers that overlap without pause keep SQLite's own checkpoints from
  // ever reaching the log's end, and the log grows with every commit. A
  // restarting checkpoint waits for the readers of older frames (new ones
  // read the file) and folds the whole log in, so that the next commit
  // writes it from its start again and cuts it to half the limit
  // (journal_size_limit). One that fails (a reader that holds on) is tried
  // again once the log has grown by as much again, not at every commit.
  const qint64 size = QFileInfo(url_.path + QStringLiteral("-wal")).size();
  if (size <= std::max(logLimitBytes_, nextCheckpointBytes_)) return;
  QSqlQuery checkpoint(db_);
  const bool folded = checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(RESTART)")) &&
                      checkpoint.next() && checkpoint.value(0).toInt() == 0;
  nextCheckpointBytes_ = folded ? 0 : size + logLimitBytes_;
}

void Storage::ProbeWrite() {
  Attempt([&] {
    BeginWrite();
    Run(QStringLiteral("UPDATE cup_probe SET beat = beat + 1")).finish();
    CommitWrite();
  });
}

void Storage::NoteChange(std::int64_t players, std::int64_t results) {
  // Last in every transaction, so that the row all writers share is held
  // for as short a time as can be.
  Run(QStringLiteral(
          "UPDATE cup_totals SET changes = changes + 1, players = players + ?, results = results + ?"),
      {QVariant::fromValue<qint64>(players), QVariant::fromValue<qint64>(results)})
      .finish();
}

std::optional<Player> Storage::Join(const QString& name, const QString& key, std::int64_t nowUnixMs) {
  std::optional<Player> player;
  Attempt([&] {
    player.reset();
    BeginWrite();
    // The unique key decides between two players who pick one name at once.
    const QVariant number =
        ReadOne(Run(QStringLiteral("INSERT INTO players (name, name_key, joined_at) VALUES (?, ?, ?)"
                                   " ON CONFLICT (name_key) DO NOTHING RETURNING number"),
                    {name, key, Ms(nowUnixMs)}));
    if (number.isValid()) {
      NoteChange(1, 0);
      player = Player{number.toInt(), name, nowUnixMs};
    } else {
      // Taken, perhaps by this very join: an attempt whose commit went
      // through on a connection that broke before it said so.
      QSqlQuery& q =
          Run(QStringLiteral("SELECT number, name, joined_at FROM players WHERE name_key = ?"), {key});
      if (afterUncertainCommit_ && q.next() && q.value(1).toString() == name &&
          q.value(2).toLongLong() == nowUnixMs)
        player = Player{q.value(0).toInt(), name, nowUnixMs};
      q.finish();
    }
    CommitWrite();
  });
  return player;
}

RecordOutcome Storage::Record(const Submission& result, std::int64_t nowUnixMs, Player* player) {
  const auto found = FindPlayer(result.playerNumber);
  if (!found) return RecordOutcome::UnknownPlayer;
  if (player) *player = *found;
  if (found->hidden) return RecordOutcome::PlayerHidden;
  GroupCommit::Write write;
  write.result = &result;
  write.receivedUnixMs = nowUnixMs;
  writes_->Run(write, [this](const std::vector<GroupCommit::Write*>& batch) {
    // Whichever thread commits does so on its own connection.
    Attempt([&] {
      BeginWrite();
      StoreResults(batch);
      CommitWrite();
    });
  });
  return write.outcome;
}

std::vector<RecordOutcome> Storage::RecordAll(const std::vector<Submission>& results,
                                              std::int64_t nowUnixMs) {
  std::vector<GroupCommit::Write> writes(results.size());
  std::vector<GroupCommit::Write*> batch;
  batch.reserve(results.size());
  for (std::size_t i = 0; i < results.size(); ++i) {
    writes[i].result = &results[i];
    writes[i].receivedUnixMs = nowUnixMs;
    batch.push_back(&writes[i]);
  }
  Attempt([&] {
    BeginWrite();
    StoreResults(batch);
    CommitWrite();
  });
  std::vector<RecordOutcome> outcomes;
  outcomes.reserve(writes.size());
  for (const auto& w : writes) outcomes.push_back(w.outcome);
  return outcomes;
}

// Every transaction takes its row locks in one order, results by block,
// then bests by player and game type, then counts by game type and score,
// then the totals: two servers committing at once may wait for each other
// but never each for the other.
void Storage::StoreResults(const std::vector<GroupCommit::Write*>& batch) {
  std::vector<GroupCommit::Write*> byBlock = batch;
  std::sort(byBlock.begin(), byBlock.end(),
            [](const auto* a, const auto* b) { return a->result->digits < b->result->digits; });
  Candidates candidates;
  std::map<std::int32_t, std::int64_t> inserted;  // results by player
  for (GroupCommit::Write* w : byBlock) {
    const Submission& r = *w->result;
    // The unique block decides between two copies that arrive at once.
    QSqlQuery& insert =
        Run(QStringLiteral("INSERT INTO results"
                           " (block, player, game_type, score, played, identity_code, received_at)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (block) DO NOTHING"),
            {QString::fromLatin1(r.digits), r.playerNumber, r.gameType, r.score, r.playedSeconds,
             r.identityCode, Ms(w->receivedUnixMs)});
    const bool fresh = insert.numRowsAffected() == 1;
    insert.finish();
    if (fresh) {
      w->outcome = RecordOutcome::Stored;
      ++inserted[r.playerNumber];
      const std::pair<int, int> mine{r.score, r.playedSeconds};
      auto [it, first] = candidates.try_emplace({r.playerNumber, r.gameType}, mine);
      if (!first && Better(mine, it->second)) it->second = mine;
      continue;
    }
    // Stored before: by another request, or by this one in an attempt whose
    // commit went through on a connection that broke before it said so (the
    // same moment of arrival tells).
    w->outcome = RecordOutcome::AlreadyRecorded;
    if (afterUncertainCommit_) {
      const QVariant received = ReadOne(Run(QStringLiteral("SELECT received_at FROM results WHERE block = ?"),
                                            {QString::fromLatin1(r.digits)}));
      if (received.toLongLong() == w->receivedUnixMs) w->outcome = RecordOutcome::Stored;
    }
  }
  CountChanges counts;
  const std::set<std::int32_t> hiddenPlayers = KeepBests(candidates, counts);
  ApplyCounts(counts);
  std::int64_t shown = 0;
  for (const auto& [player, count] : inserted)
    if (!hiddenPlayers.contains(player)) shown += count;
  NoteChange(0, shown);
}

Storage::BatchRows Storage::LockBatchRows(const Candidates& candidates) {
  const SqlDialect& dialect = DialectFor(url_.kind);
  std::set<std::int32_t> players;
  for (const auto& [key, best] : candidates) players.insert(key.first);
  QStringList marks;
  QVariantList numbers;
  for (const std::int32_t player : players) {
    marks.append(QStringLiteral("?"));
    numbers.append(player);
  }
  const QString in = marks.join(QStringLiteral(", "));
  BatchRows rows;
  // Held until commit: the operator cannot hide a player half-way.
  QSqlQuery& who = Run(
      QStringLiteral("SELECT number, hidden_at FROM players WHERE number IN (%1) ORDER BY number").arg(in) +
          dialect.forShare,
      numbers);
  while (who.next())
    if (!who.value(1).isNull()) rows.hiddenPlayers.insert(who.value(0).toInt());
  who.finish();
  // The game types named so that the key (game type, player) finds each
  // row: no index leads by the player.
  QSqlQuery& bests =
      Run(QStringLiteral("SELECT player, game_type, score, played FROM bests"
                         " WHERE game_type IN (0, 1, 2, 3) AND player IN (%1) ORDER BY player, game_type")
                  .arg(in) +
              dialect.forUpdate,
          numbers);
  while (bests.next()) {
    rows.bests[{bests.value(0).toInt(), bests.value(1).toInt()}] = {bests.value(2).toInt(),
                                                                    bests.value(3).toInt()};
  }
  bests.finish();
  return rows;
}

std::optional<std::pair<int, int>> Storage::StoreFirstBest(int gameType, std::int32_t player,
                                                           std::pair<int, int> best) {
  for (;;) {
    // Another server may be storing a first best for the same player at
    // this moment; then that one is the old best this one is compared with.
    QSqlQuery& insert = Run(QStringLiteral("INSERT INTO bests (game_type, player, score, played)"
                                           " VALUES (?, ?, ?, ?) ON CONFLICT (game_type, player) DO NOTHING"),
                            {gameType, player, best.first, best.second});
    const bool created = insert.numRowsAffected() == 1;
    insert.finish();
    if (created) return std::nullopt;
    QSqlQuery& q = Run(QStringLiteral("SELECT score, played FROM bests WHERE game_type = ? AND player = ?") +
                           DialectFor(url_.kind).forUpdate,
                       {gameType, player});
    std::optional<std::pair<int, int>> old;
    if (q.next()) old = std::pair{q.value(0).toInt(), q.value(1).toInt()};
    q.finish();
    if (old) return old;
  }
}

std::set<std::int32_t> Storage::KeepBests(const Candidates& candidates, CountChanges& counts) {
  if (candidates.empty()) return {};
  // The batch's players and their bests, each read once, locked in the
  // order of player and game type.
  BatchRows rows = LockBatchRows(candidates);
  for (const auto& [key, best] : candidates) {
    const auto [player, type] = key;
    if (rows.hiddenPlayers.contains(player)) continue;
    const auto it = rows.bests.find(key);
    const std::optional<std::pair<int, int>> old =
        it != rows.bests.end() ? std::optional(it->second) : StoreFirstBest(type, player, best);
    if (!old) {
      counts[{type, best.first}] += 1;
    } else if (Better(best, *old)) {
      MoveBest(type, player, old, best, counts);
    }
  }
  return rows.hiddenPlayers;
}

void Storage::MoveBest(int gameType, std::int32_t player, std::optional<std::pair<int, int>> from,
                       std::optional<std::pair<int, int>> to, CountChanges& counts) {
  if (from) counts[{gameType, from->first}] -= 1;
  if (to) counts[{gameType, to->first}] += 1;
  if (from && to) {
    Run(QStringLiteral("UPDATE bests SET score = ?, played = ? WHERE game_type = ? AND player = ?"),
        {to->first, to->second, gameType, player})
        .finish();
  } else if (to) {
    Run(QStringLiteral("INSERT INTO bests (game_type, player, score, played) VALUES (?, ?, ?, ?)"),
        {gameType, player, to->first, to->second})
        .finish();
  } else if (from) {
    Run(QStringLiteral("DELETE FROM bests WHERE game_type = ? AND player = ?"), {gameType, player}).finish();
  }
}

void Storage::ApplyCounts(const CountChanges& counts) {
  // One statement a table, its rows in key order.
  const auto upsert = [this](const QString& table, const QString& column,
                             const std::map<std::pair<int, int>, std::int64_t>& changes) {
    QStringList rows;
    QVariantList values;
    for (const auto& [key, change] : changes) {
      if (change == 0) continue;
      rows.append(QStringLiteral("(?, ?, ?)"));
      values << key.first << key.second << QVariant::fromValue<qint64>(change);
    }
    if (rows.isEmpty()) return;
    Run(QStringLiteral("INSERT INTO %1 (game_type, %2, players) VALUES %3 ON CONFLICT (game_type, %2)"
                       " DO UPDATE SET players = %1.players + excluded.players")
            .arg(table, column, rows.join(QStringLiteral(", "))),
        values)
        .finish();
  };
  std::map<std::pair<int, int>, std::int64_t> bands;
  for (const auto& [key, change] : counts) bands[{key.first, key.second / kScoreBand}] += change;
  upsert(QStringLiteral("score_counts"), QStringLiteral("score"), counts);
  upsert(QStringLiteral("score_bands"), QStringLiteral("band"), bands);
}

}  // namespace cup
