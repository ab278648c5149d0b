// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace cup {

// The data folder when none is given (as the server's --data-dir).
QString DefaultDataDir();
// The database of a data folder when none is given.
QString DefaultDatabase(const QString& dataDir);
// The database password: the password file's first line, else PGPASSWORD.
// Throws std::runtime_error when the file cannot be read. Never logged.
QString ReadPassword(const QString& passwordFile);

}  // namespace cup
