// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

#include "cup/DatabaseUrl.h"

class QSqlError;

namespace cup {

// What went wrong with the database, as far as the cup can act on it.
enum class StorageFault {
  Failed,       // anything else: a bug, a broken schema
  Unavailable,  // the connection is lost or the database does not answer; worth a reconnect
  Unwritable,   // the database answers but refuses writes: a full disk, a read-only or replaced file
  Conflict,     // lost a deadlock or a lock wait to another writer; the transaction may run again
};

// The database could not be opened, upgraded or asked.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& what, StorageFault fault = StorageFault::Failed,
                        bool maybeCommitted = false)
      : std::runtime_error(what), fault_(fault), maybeCommitted_(maybeCommitted) {}
  StorageFault fault() const { return fault_; }
  // The failure came while committing: the writes may be stored or not.
  bool maybeCommitted() const { return maybeCommitted_; }

 private:
  StorageFault fault_;
  bool maybeCommitted_;
};

// The fault a driver's error stands for: PostgreSQL's SQLSTATE, SQLite's
// result code.
StorageFault ClassifyError(DatabaseKind kind, const QSqlError& error);

}  // namespace cup
