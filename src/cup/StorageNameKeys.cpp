// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The players' name keys, made again when NameKey makes them another way
// than the stored ones were made: a rule of the key changed, or the Unicode
// data that ICU brings.
#include <QHash>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

#include "cup/PlayerName.h"
#include "cup/SqlDialect.h"
#include "cup/Storage.h"

Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace cup {
namespace {

void Exec(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql))
    throw StorageError(("cannot run \"" + sql + "\": " + query.lastError().text()).toStdString());
}

// The version the keys were made by; empty before there is one.
QString StoredVersion(const QSqlDatabase& db) {
  QSqlQuery query(db);
  return query.exec(QStringLiteral("SELECT MAX(version) FROM cup_name_keys")) && query.next()
             ? query.value(0).toString()
             : QString();
}

}  // namespace

void Storage::UpdateNameKeys() {
  const QString version = NameKeyVersion();
  if (StoredVersion(db_) == version) return;

  // As an upgrade of the schema: one process at a time.
  for (const QString& sql : DialectFor(url_.kind).beginUpgrade) Exec(db_, sql);
  try {
    Exec(db_, QStringLiteral("CREATE TABLE IF NOT EXISTS cup_name_keys (version TEXT NOT NULL)"));
    if (StoredVersion(db_) != version) {
      struct Changed {
        std::int32_t number;
        QString key;
      };
      std::vector<Changed> changed;
      QHash<QString, std::int32_t> holder;  // the first player of each key
      QStringList alike;
      QSqlQuery& players = Run(QStringLiteral("SELECT number, name, name_key FROM players ORDER BY number"));
      while (players.next()) {
        const std::int32_t number = players.value(0).toInt();
        QString key = NameKey(players.value(1).toString());
        if (const auto first = holder.constFind(key); first != holder.cend()) {
          // Players who joined before the keys told their names apart
          // keep them; a key of their own holds a character no name has.
          alike.append(QStringLiteral("%1 (like %2)").arg(number).arg(first.value()));
          key += QChar(1) + QString::number(number);
        } else {
          holder.insert(key, number);
        }
        if (key != players.value(2).toString()) changed.push_back({number, key});
      }
      players.finish();
      // By way of keys no name can have, so that no two players hold one
      // key on the way.
      const QString update = QStringLiteral("UPDATE players SET name_key = ? WHERE number = ?");
      for (const Changed& c : changed) Run(update, {QChar(2) + QString::number(c.number), c.number}).finish();
      for (const Changed& c : changed) Run(update, {c.key, c.number}).finish();
      Exec(db_, QStringLiteral("DELETE FROM cup_name_keys"));
      Run(QStringLiteral("INSERT INTO cup_name_keys (version) VALUES (?)"), {version}).finish();
      if (!changed.empty()) {
        qCInfo(lcCup).noquote()
            << QStringLiteral("name keys made again (%1) for %2 players").arg(version).arg(changed.size());
      }
      if (!alike.isEmpty()) {
        // The operator may rename them; the first few tell what to look for.
        constexpr int kNamed = 20;
        QString named = alike.mid(0, kNamed).join(QStringLiteral(", "));
        if (alike.size() > kNamed) named += QStringLiteral(" and %1 more").arg(alike.size() - kNamed);
        qCWarning(lcCup).noquote() << QStringLiteral("%1 players' names look like an earlier player's: %2")
                                          .arg(alike.size())
                                          .arg(named);
      }
    }
    Exec(db_, QStringLiteral("COMMIT"));
  } catch (...) {
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

}  // namespace cup
