// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>

namespace files {

// Appends one line to the failure log (ErrorLogPath()): the local time of day
// in the system's long time format, a tab, the location (the routine, e.g.
// "scores::LoadFromFile"), a tab, the message. The file is opened, written
// and closed for every line; a line that cannot be written is lost without a
// word, since there is nowhere left to report it.
void LogError(const QString& location, const QString& message);

// The same with the log file and the time given.
void AppendErrorLine(const QString& logPath, const QTime& time, const QString& location,
                     const QString& message);

}  // namespace files
