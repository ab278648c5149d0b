// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's hand on the cup: hiding and restoring results and players,
// renaming players, each action kept in the audit table.
#include <QSqlQuery>

#include "cup/SqlDialect.h"
#include "cup/SqlRows.h"
#include "cup/Storage.h"

namespace cup {
namespace {

// Changes what the standings show by setting or clearing hidden_at and by renaming, and reads the
// audit back. Each change is one lambda given to Attempt: BeginWrite, read the row, decide the
// case, write, CommitWrite. A real hide or restore updates the row first, then the bests, the
// audit entry and the totals, because the later steps read what the first one wrote. Every branch
// assigns the outcome anew, so it is that of the latest run of the lambda.
QVariant Ms(std::int64_t unixMs) { return QVariant::fromValue<qint64>(unixMs); }
QVariant Id(std::int64_t id) { return QVariant::fromValue<qint64>(id); }

}  // namespace

// Runs inside the caller's transaction, so the entry and the change it tells of are committed
// together. A player or result of 0 means "none" and is stored as a typed NULL: hiding player 3
// keeps player 3 and a NULL result.
void Storage::Keep(const QString& action, std::int32_t player, std::int64_t result, const QString& details,
                   const AuditNote& note) {
  Run(QStringLiteral("INSERT INTO audit (at, operator, action, player, result, reason, details)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?)"),
      {Ms(note.atUnixMs), note.operatorName, action,
       player ? QVariant(player) : QVariant(QMetaType::fromType<int>()),
       result ? Id(result) : QVariant(QMetaType::fromType<qint64>()), note.reason, details})
      .finish();
}

// The player's best of the game type from their shown results, as if each
// had just arrived.
void Storage::RecomputeBest(int gameType, std::int32_t player, CountChanges& counts) {
  QSqlQuery& old = Run(QStringLiteral("SELECT score, played FROM bests WHERE game_type = ? AND player = ?") +
                           DialectFor(url_.kind).forUpdate,
                       {gameType, player});
  // Empty when the player has no best yet, so that the comparison below also sees a best appear or
  // vanish. The values are copied out before finish(), after which the query no longer has a row
  // to read.
  std::optional<std::pair<int, int>> from;
  if (old.next()) from = std::pair{old.value(0).toInt(), old.value(1).toInt()};
  old.finish();
  // The highest score wins, then the smaller played value, then the lower id: of (900, 700), (900,
  // 650) and (850, 600) it takes (900, 650). A hidden player fails the join's condition, so no row
  // comes back and the best is taken away.
  QSqlQuery& best =
      Run(QStringLiteral("SELECT r.score, r.played FROM results r JOIN players p ON p.number = r.player"
                         " WHERE r.game_type = ? AND r.player = ? AND r.hidden_at IS NULL"
                         " AND p.hidden_at IS NULL ORDER BY r.score DESC, r.played, r.id LIMIT 1"),
          {gameType, player});
  std::optional<std::pair<int, int>> to;
  if (best.next()) to = std::pair{best.value(0).toInt(), best.value(1).toInt()};
  best.finish();
  // Hiding a result that was not the best leaves both sides equal and moves nothing. Hiding the
  // (900, 650) above moves the best to (900, 700).
  if (from != to) MoveBest(gameType, player, from, to, counts);
}

// Counted again rather than adjusted: an operator's action is rare, and a
// count cannot drift.
void Storage::RecountTotals() {
  // A result counts only if neither it nor its player is hidden: of 10 shown results, 3 by a
  // hidden player, 7 are counted. Call it after hidden_at has been written, in the same
  // transaction.
  Run(QStringLiteral("UPDATE cup_totals SET changes = changes + 1,"
                     " players = (SELECT COUNT(*) FROM players WHERE hidden_at IS NULL),"
                     " results = (SELECT COUNT(*) FROM results r JOIN players p ON p.number = r.player"
                     "  WHERE r.hidden_at IS NULL AND p.hidden_at IS NULL)"))
      .finish();
}

ModerationOutcome Storage::SetResultHidden(std::int64_t result, bool hidden, const AuditNote& note) {
  ModerationOutcome outcome = ModerationOutcome::Done;
  Attempt([&] {
    BeginWrite();
    QSqlQuery& q =
        Run(QStringLiteral("SELECT player, game_type, score, hidden_at FROM results WHERE id = ?") +
                DialectFor(url_.kind).forUpdate,
            {Id(result)});
    if (!q.next()) {
      q.finish();
      outcome = ModerationOutcome::NotFound;
    } else if (q.value(3).isNull() != hidden) {
      // A null hidden_at means shown. Asked to hide (true) a result whose hidden_at is set
      // (isNull() false), the two differ and there is nothing to do; asked to hide a shown one,
      // they are equal and the work goes on.
      q.finish();
      outcome = ModerationOutcome::Unchanged;
    } else {
      const std::int32_t player = q.value(0).toInt();
      const int gameType = q.value(1).toInt();
      const QString details = QStringLiteral("player %1, game type %2, score %3")
                                  .arg(player)
                                  .arg(gameType)
                                  .arg(q.value(2).toInt());
      q.finish();
      // The player's row first, as a result's commit takes it.
      ReadOne(Run(
          QStringLiteral("SELECT hidden_at FROM players WHERE number = ?") + DialectFor(url_.kind).forUpdate,
          {player}));
      // Must come before RecomputeBest, which looks only at results with a null hidden_at. The
      // time is the note's own, so it equals the audit entry's.
      Run(QStringLiteral("UPDATE results SET hidden_at = ? WHERE id = ?"),
          {hidden ? Ms(note.atUnixMs) : QVariant(QMetaType::fromType<qint64>()), Id(result)})
          .finish();
      CountChanges counts;
      RecomputeBest(gameType, player, counts);
      ApplyCounts(counts);
      Keep(hidden ? QStringLiteral("hide result") : QStringLiteral("restore result"), player, result, details,
           note);
      RecountTotals();
      outcome = ModerationOutcome::Done;
    }
    // The cases that changed nothing come here too, so that the write begun above is ended.
    CommitWrite();
  });
  return outcome;
}

// The results' own hidden_at stays as it is. A result hidden by itself therefore remains hidden
// when its player is restored.
ModerationOutcome Storage::SetPlayerHidden(std::int32_t player, bool hidden, const AuditNote& note) {
  ModerationOutcome outcome = ModerationOutcome::Done;
  Attempt([&] {
    BeginWrite();
    QSqlQuery& q = Run(QStringLiteral("SELECT name, hidden_at FROM players WHERE number = ?") +
                           DialectFor(url_.kind).forUpdate,
                       {player});
    if (!q.next()) {
      q.finish();
      outcome = ModerationOutcome::NotFound;
    } else if (q.value(1).isNull() != hidden) {
      q.finish();
      outcome = ModerationOutcome::Unchanged;
    } else {
      const QString name = q.value(0).toString();
      q.finish();
      Run(QStringLiteral("UPDATE players SET hidden_at = ? WHERE number = ?"),
          {hidden ? Ms(note.atUnixMs) : QVariant(QMetaType::fromType<qint64>()), player})
          .finish();
      CountChanges counts;
      // The game types are 0 to 3. One CountChanges gathers the moves of all four and is applied
      // once after the loop.
      for (int type = 0; type < 4; ++type) RecomputeBest(type, player, counts);
      ApplyCounts(counts);
      Keep(hidden ? QStringLiteral("hide player") : QStringLiteral("restore player"), player, 0,
           QStringLiteral("name %1").arg(name), note);
      RecountTotals();
      outcome = ModerationOutcome::Done;
    }
    CommitWrite();
  });
  return outcome;
}

ModerationOutcome Storage::HideResult(std::int64_t result, const AuditNote& note) {
  return SetResultHidden(result, true, note);
}
ModerationOutcome Storage::RestoreResult(std::int64_t result, const AuditNote& note) {
  return SetResultHidden(result, false, note);
}
ModerationOutcome Storage::HidePlayer(std::int32_t player, const AuditNote& note) {
  return SetPlayerHidden(player, true, note);
}
ModerationOutcome Storage::RestorePlayer(std::int32_t player, const AuditNote& note) {
  return SetPlayerHidden(player, false, note);
}

ModerationOutcome Storage::RenamePlayer(std::int32_t player, const QString& name, const QString& key,
                                        const AuditNote& note) {
  ModerationOutcome outcome = ModerationOutcome::Done;
  Attempt([&] {
    BeginWrite();
    QSqlQuery& q =
        Run(QStringLiteral("SELECT name FROM players WHERE number = ?") + DialectFor(url_.kind).forUpdate,
            {player});
    // ReadOne's invalid value stands for no such player here, and for an unused key further down.
    const QVariant old = ReadOne(q);
    if (!old.isValid()) {
      outcome = ModerationOutcome::NotFound;
    } else if (old.toString() == name) {
      outcome = ModerationOutcome::Unchanged;
    } else {
      const QVariant holder =
          ReadOne(Run(QStringLiteral("SELECT number FROM players WHERE name_key = ?"), {key}));
      // The key may already belong to this same player, when the old and new names share it; only
      // another player's hold on it refuses the rename.
      if (holder.isValid() && holder.toInt() != player) {
        outcome = ModerationOutcome::NameTaken;
      } else {
        Run(QStringLiteral("UPDATE players SET name = ?, name_key = ? WHERE number = ?"), {name, key, player})
            .finish();
        Keep(QStringLiteral("rename player"), player, 0,
             QStringLiteral("from %1 to %2").arg(old.toString(), name), note);
        // A rename shows or hides nothing, so the bests and totals are not worked out again.
        NoteChange(0, 0);
        outcome = ModerationOutcome::Done;
      }
    }
    CommitWrite();
  });
  return outcome;
}

std::vector<AuditEntry> Storage::Audit(int limit) {
  std::vector<AuditEntry> rows;
  Attempt([&] {
    QSqlQuery& q = Run(QStringLiteral("SELECT id, at, operator, reason, action, player, result, details"
                                      " FROM audit ORDER BY id DESC LIMIT ?"),
                       {limit});
    // Starts the list afresh on each run of the lambda, so that rows from an earlier run are not
    // listed twice.
    rows.clear();
    while (q.next()) {
      // The inner braces fill the note as operator, reason, time, which is not the order of the
      // selected columns. A NULL player or result reads as 0, matching what Keep takes for "none".
      rows.push_back({q.value(0).toLongLong(),
                      {q.value(2).toString(), q.value(3).toString(), q.value(1).toLongLong()},
                      q.value(4).toString(),
                      q.value(5).toInt(),
                      q.value(6).toLongLong(),
                      q.value(7).toString()});
    }
    q.finish();
  });
  return rows;
}

}  // namespace cup
