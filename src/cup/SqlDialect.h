// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "cup/DatabaseUrl.h"

namespace cup {

// Everything the cup's SQL does differently on SQLite and on PostgreSQL.
// All other statements are written once and run unchanged on both.
struct SqlDialect {
  QString driver;            // the Qt SQL driver
  QString connectOptions;    // QSqlDatabase::setConnectOptions
  QString identityColumn;    // an integer key the database numbers itself
  QStringList afterConnect;  // run on every new connection
  QStringList beginUpgrade;  // a transaction no other upgrade can enter
  QStringList afterUpgrade;  // run once an upgrade is committed
  QStringList afterImport;   // self-numbered keys carry on after numbers stored as they were
  QString beginWrite;        // a transaction that writes: it takes the write lock at once
  QString forShare;          // after a SELECT: hold the rows read until commit (nothing where writers queue)
  QString forUpdate;         // after a SELECT: the rows read are about to be changed
};

const SqlDialect& DialectFor(DatabaseKind kind);

}  // namespace cup
