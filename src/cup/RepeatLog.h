// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <mutex>

namespace cup {

// Warnings of a kind that may come thousands of times a second (a client
// at its cap, a connection closed for its slowness): the first of a kind
// is logged at once, the others of the next interval are counted, and the
// count is logged when the interval is over:
//   ... (and 1,234 more like it in the last 10 s)
// Thread-safe; time is given by the caller (milliseconds of a steady clock).
class RepeatLog {
 public:
  using Sink = std::function<void(const QString& line)>;
  // The sink defaults to the log's warnings.
  explicit RepeatLog(std::int64_t intervalMs, Sink sink = {});

  void Warn(const QByteArray& kind, const QString& message, std::int64_t nowMs);
  // Logs the counts of the intervals that are over; call it now and then.
  void Flush(std::int64_t nowMs);
  // Logs every count still held, as at the end.
  void FlushAll();

 private:
  struct Kind {
    std::int64_t loggedMs = 0;
    std::int64_t repeats = 0;
    QString last;
  };
  void LogRepeats(Kind& kind);

  std::int64_t intervalMs_;
  Sink sink_;
  std::mutex mutex_;
  QHash<QByteArray, Kind> kinds_;
};

}  // namespace cup
