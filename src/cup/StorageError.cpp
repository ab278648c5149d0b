// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/StorageError.h"

#include <QSqlError>

namespace cup {
namespace {

StorageFault PostgresFault(const QString& state) {
  // Class 08: connection exceptions; 57P01..57P03: the server shuts down,
  // crashed or is starting up.
  if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
    return StorageFault::Unavailable;
  if (state == QLatin1String("40P01") || state == QLatin1String("40001")) return StorageFault::Conflict;
  // Class 53: insufficient resources (a full disk is 53100); 25006: a
  // read-only transaction (a standby).
  if (state.startsWith(QLatin1String("53")) || state == QLatin1String("25006"))
    return StorageFault::Unwritable;
  // No state at all: the driver lost the server before any answer.
  if (state.isEmpty()) return StorageFault::Unavailable;
  return StorageFault::Failed;
}

StorageFault SqliteFault(int code) {
  switch (code & 0xff) {  // the primary code of an extended one
    case 5:               // SQLITE_BUSY
    case 6:               // SQLITE_LOCKED
      return StorageFault::Conflict;
    case 8:   // SQLITE_READONLY
    case 10:  // SQLITE_IOERR
    case 13:  // SQLITE_FULL
    case 14:  // SQLITE_CANTOPEN
      return StorageFault::Unwritable;
    default: return StorageFault::Failed;
  }
}

}  // namespace

StorageFault ClassifyError(DatabaseKind kind, const QSqlError& error) {
  if (kind == DatabaseKind::Postgres) {
    if (error.type() == QSqlError::ConnectionError) return StorageFault::Unavailable;
    return PostgresFault(error.nativeErrorCode());
  }
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok ? SqliteFault(code) : StorageFault::Failed;
}

}  // namespace cup
