// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <mutex>

namespace cup {

// A message that may come with every request (a fault of the database, a
// flood from one address) is logged the first time it comes and then only
// counted: once the interval is over, one line tells how many more came,
//   "request failed: ... (and 67,567 more like it in the last 10 s)".
// Thread-safe; the time is the caller's (milliseconds of any clock).
class RepeatedLog {
 public:
  using Write = std::function<void(QtMsgType, const QString&)>;
  RepeatedLog(Write write, std::int64_t intervalMs = 10000)
      : write_(std::move(write)), intervalMs_(intervalMs) {}

  void Report(QtMsgType type, const QString& message, std::int64_t nowMs) {
    Report(type, message, message, nowMs);
  }
  // Messages of one kind (a cap hit by clients of many addresses) are
  // counted together: the first is written, and the count of the others
  // under the last of them,
  //   "refused ... from 192.0.2.7 (and 4,998 more like it in the last 10 s)".
  void Report(QtMsgType type, const QString& kind, const QString& message, std::int64_t nowMs);
  // Writes the counts of the intervals that are over; call it now and then
  // (the server does every second), so that the last count of a fault that
  // stopped is written too.
  void Flush(std::int64_t nowMs);
  // Writes every count now, the interval over or not (the server stops).
  void FlushAll(std::int64_t nowMs);

 private:
  struct Seen {
    QtMsgType type = QtInfoMsg;
    std::int64_t sinceMs = 0;
    std::int64_t repeats = 0;
    QString last;  // the latest of the repeats, where a kind holds several messages
  };
  static constexpr int kKeptAtMost = 1000;  // distinct messages; beyond, they are counted together

  void WriteRepeats(const QString& kind, const Seen& seen, std::int64_t nowMs);
  void FlushOver(std::int64_t nowMs, std::int64_t intervalMs);

  Write write_;
  std::int64_t intervalMs_;
  std::mutex mutex_;
  QHash<QString, Seen> seen_;
  Seen others_;  // messages that found no room
};

// The server's own, writing to the "cup" log category.
RepeatedLog& Repeats();

}  // namespace cup
