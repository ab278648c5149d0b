// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace cup {

enum class DatabaseKind { Sqlite, Postgres };

// Where the cup keeps its results, from the --database option:
//   sqlite:///absolute/path/cup.sqlite, sqlite::memory:, or a plain file path;
//   postgresql://USER@HOST:PORT/DBNAME (the password never in the address).
struct DatabaseUrl {
  DatabaseKind kind = DatabaseKind::Sqlite;
  QString path;  // SQLite: file path or ":memory:"
  QString user, host, name;
  int port = 5432;

  // For logs and messages: never holds a password.
  QString Display() const;
};

// Nothing, with the reason in *error, when the text is no database address
// this program can use.
std::optional<DatabaseUrl> ParseDatabaseUrl(const QString& text, QString* error);

}  // namespace cup
