// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole cup out of one database and into another (gravok-cupd copy).
#include <QSqlQuery>

#include "cup/Schema.h"
#include "cup/SqlDialect.h"
#include "cup/SqlRows.h"
#include "cup/Storage.h"

namespace cup {
namespace {

// Carries a whole cup between databases by way of memory: Export reads players, results and audit
// entries into a CupContents, and Import writes them to a database without players. Import does
// all its writing in one transaction, players before results, so an error on the way commits
// nothing. Bests and counts are not carried; the DerivedRebuild statements run once the copied
// rows are in. Times of hiding pass through OptionalMs and Ms, which turn a database null into an
// empty optional and back.
std::optional<std::int64_t> OptionalMs(const QVariant& value) {
  if (value.isNull()) return std::nullopt;
  return value.toLongLong();
}

// An empty optional becomes a null that still has the 64-bit integer type, so hidden_at is bound
// as NULL and not as 0.
QVariant Ms(std::optional<std::int64_t> unixMs) {
  return unixMs ? QVariant::fromValue<qint64>(*unixMs) : QVariant(QMetaType::fromType<qint64>());
}

}  // namespace

std::int64_t Storage::PlayerCount() {
  std::int64_t count = 0;
  Attempt([&] { count = ReadOne(Run(QStringLiteral("SELECT COUNT(*) FROM players")), 0).toLongLong(); });
  return count;
}

std::int64_t Storage::ResultCount() {
  std::int64_t count = 0;
  Attempt([&] { count = ReadOne(Run(QStringLiteral("SELECT COUNT(*) FROM results")), 0).toLongLong(); });
  return count;
}

CupContents Storage::Export() {
  CupContents contents;
  Attempt([&] {
    // An attempt may run again after a failure; without this the rows of the broken one would be
    // there twice.
    contents = {};
    QSqlQuery& players = Run(
        QStringLiteral("SELECT number, name, joined_at, name_key, hidden_at FROM players ORDER BY number"));
    while (players.next()) {
      const bool hidden = !players.value(4).isNull();
      contents.players.push_back(
          {{players.value(0).toInt(), players.value(1).toString(), players.value(2).toLongLong(), hidden},
           players.value(3).toString(),
           OptionalMs(players.value(4))});
    }
    players.finish();
    // The ids are not copied, but reading in their order lets Import insert the results in the
    // same sequence.
    QSqlQuery& results = Run(
        QStringLiteral("SELECT player, game_type, score, played, identity_code, block, received_at, hidden_at"
                       " FROM results ORDER BY id"));
    while (results.next()) {
      contents.results.push_back(
          {{results.value(0).toInt(), results.value(1).toInt(), results.value(2).toInt(),
            results.value(3).toInt(), results.value(4).toInt(), results.value(5).toByteArray()},
           results.value(6).toLongLong(),
           OptionalMs(results.value(7))});
    }
    results.finish();
  });
  contents.audit = Audit(std::numeric_limits<int>::max());
  std::reverse(contents.audit.begin(), contents.audit.end());
  return contents;
}

void Storage::Import(const CupContents& contents) {
  if (PlayerCount() != 0) throw StorageError("the database to copy to already holds a cup");
  Attempt([&] {
    BeginWrite();
    for (const auto& row : contents.players) {
      // The number is written explicitly because the results refer to their player by it. The key
      // is taken as stored, not made again from the name.
      Run(QStringLiteral(
              "INSERT INTO players (number, name, name_key, joined_at, hidden_at) VALUES (?, ?, ?, ?, ?)"),
          {row.player.number, row.player.name, row.key, QVariant::fromValue<qint64>(row.player.joinedUnixMs),
           Ms(row.hiddenAt)})
          .finish();
    }
    for (const auto& row : contents.results) {
      const Submission& r = row.result;
      QSqlQuery& insert =
          Run(QStringLiteral("INSERT INTO results (block, player, game_type, score, played,"
                             " identity_code, received_at, hidden_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                             " ON CONFLICT (block) DO NOTHING"),
              {QString::fromLatin1(r.digits), r.playerNumber, r.gameType, r.score, r.playedSeconds,
               r.identityCode, QVariant::fromValue<qint64>(row.receivedUnixMs), Ms(row.hiddenAt)});
      // A block already inserted makes the statement do nothing and affect 0 rows. The throw then
      // leaves before CommitWrite.
      const bool stored = insert.numRowsAffected() == 1;
      insert.finish();
      if (!stored) throw StorageError("a result of the cup to copy is there twice");
    }
    for (const AuditEntry& e : contents.audit) Keep(e.action, e.player, e.result, e.details, e.note);
    for (const QString& sql : DerivedRebuild()) RunPlain(sql);
    for (const QString& sql : DialectFor(url_.kind).afterImport) RunPlain(sql);
    CommitWrite();
  });
}

}  // namespace cup
