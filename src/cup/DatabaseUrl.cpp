// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/DatabaseUrl.h"

#include <QUrl>

namespace cup {

QString DatabaseUrl::Display() const {
  if (kind == DatabaseKind::Sqlite) return QStringLiteral("sqlite:") + path;
  return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(name);
}

std::optional<DatabaseUrl> ParseDatabaseUrl(const QString& text, QString* error) {
  DatabaseUrl db;
  if (text == QLatin1String("sqlite::memory:")) {
    db.path = QStringLiteral(":memory:");
    return db;
  }
  if (text.startsWith(QLatin1String("sqlite://"))) {
    db.path = QUrl(text).path();
    if (db.path.isEmpty()) {
      *error = QStringLiteral("the SQLite address names no file");
      return std::nullopt;
    }
    return db;
  }
  if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
      *error = QStringLiteral("the PostgreSQL address is not valid");
      return std::nullopt;
    }
    if (!url.password().isEmpty()) {
      // A password here would show in the process list and in logs.
      *error = QStringLiteral(
          "the PostgreSQL address must not carry a password: use PGPASSWORD or a password file");
      return std::nullopt;
    }
    db.kind = DatabaseKind::Postgres;
    db.user = url.userName();
    db.host = url.host();
    db.port = url.port(5432);
    // Drops the leading slash, so /cup becomes cup; a lone / leaves an empty name, refused below.
    db.name = url.path().mid(1);
    if (db.name.isEmpty()) {
      *error = QStringLiteral("the PostgreSQL address names no database");
      return std::nullopt;
    }
    return db;
  }
  // Without this check a mistyped scheme would become the name of a SQLite file.
  if (text.contains(QLatin1String("://"))) {
    *error = QStringLiteral("unknown kind of database address (use sqlite:// or postgresql://)");
    return std::nullopt;
  }
  if (text.isEmpty()) {
    *error = QStringLiteral("no database given");
    return std::nullopt;
  }
  db.path = text;
  return db;
}

}  // namespace cup
