// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "cup/DatabaseUrl.h"

namespace cup {

struct CopyCounts {
  std::int64_t players = 0;
  std::int64_t results = 0;
};

// Moves a whole cup from one database to another, empty one (SQLite to
// PostgreSQL or back): players with their numbers, every result, then
// checks that the target holds as many of each as the source. Throws
// StorageError on any failure, leaving the target as it was.
CopyCounts CopyCup(const DatabaseUrl& from, const DatabaseUrl& to, const QString& password = QString());

// gravok-cupd copy --from URL --to URL: the command line of the above.
int RunCopyCommand(const QStringList& arguments);

}  // namespace cup
