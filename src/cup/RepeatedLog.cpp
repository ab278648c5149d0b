// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/RepeatedLog.h"

#include <QLoggingCategory>

// Writes the first message of a kind at once and counts the rest until their interval is over.
// Report and the two flushes share a table of kinds under one mutex; a count is written by the
// next Report of its kind or by a flush, whichever comes first after the interval. When the table
// is full, messages of new kinds are only counted together, and that sum is written by the flushes
// alone.
Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace cup {
namespace {

// 67567 as "67,567".
QString Grouped(std::int64_t n) {
  QString digits = QString::number(n);
  // Works from the right, so the places still to come don't shift: 1234567 gets commas at 4 and
  // then at 1.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

// Rounds to the nearest second: 1499 gives 1, 1500 gives 2.
QString Seconds(std::int64_t ms) { return QString::number((ms + 500) / 1000); }

}  // namespace

void RepeatedLog::Report(QtMsgType type, const QString& kind, const QString& message, std::int64_t nowMs) {
  bool first = false;
  {
    const std::lock_guard lock(mutex_);
    auto it = seen_.find(kind);
    if (it != seen_.end() && nowMs - it->sinceMs >= intervalMs_) {
      WriteRepeats(kind, *it, nowMs);
      seen_.erase(it);
      it = seen_.end();
    }
    if (it != seen_.end()) {
      ++it->repeats;
      it->last = message;
    } else if (seen_.size() < kKeptAtMost) {
      seen_.insert(kind, Seen{type, nowMs, 0, message});
      first = true;
    } else {
      // The shared count's time starts at the first message that found no room; the texts are not
      // kept.
      if (others_.repeats == 0) others_ = Seen{QtWarningMsg, nowMs, 0, {}};
      ++others_.repeats;
    }
  }
  // Written after the lock is released, unlike the repeats.
  if (first) write_(type, message);
}

void RepeatedLog::Flush(std::int64_t nowMs) { FlushOver(nowMs, intervalMs_); }

// An interval of 0 makes each record count as over, unless the clock went back.
void RepeatedLog::FlushAll(std::int64_t nowMs) { FlushOver(nowMs, 0); }

void RepeatedLog::FlushOver(std::int64_t nowMs, std::int64_t intervalMs) {
  const std::lock_guard lock(mutex_);
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (nowMs - it->sinceMs < intervalMs) {
      ++it;
      continue;
    }
    WriteRepeats(it.key(), *it, nowMs);
    it = seen_.erase(it);
  }
  if (others_.repeats > 0 && nowMs - others_.sinceMs >= intervalMs) {
    write_(others_.type, QStringLiteral("%1 more messages of other kinds in the last %2 s")
                             .arg(Grouped(others_.repeats), Seconds(nowMs - others_.sinceMs)));
    others_ = Seen{};
  }
}

// Called with the lock held: the writer must not report again. A message
// repeated as it was is written with all its repeats; of a kind of several
// messages, the latest stands for the others.
void RepeatedLog::WriteRepeats(const QString& kind, const Seen& seen, std::int64_t nowMs) {
  if (seen.repeats == 0) return;
  // The shorter Report passes the message as its own kind. With 3 repeats the line then says "3
  // more"; in a mixed kind the last one is shown, leaving 2.
  const bool same = seen.last == kind;
  const std::int64_t others = same ? seen.repeats : seen.repeats - 1;
  if (others == 0) {
    write_(seen.type, seen.last);
    return;
  }
  write_(seen.type, QStringLiteral("%1 (and %2 more like it in the last %3 s)")
                        .arg(seen.last, Grouped(others), Seconds(nowMs - seen.sinceMs)));
}

RepeatedLog& Repeats() {
  static RepeatedLog log([](QtMsgType type, const QString& message) {
    switch (type) {
      case QtDebugMsg: qCDebug(lcCup).noquote() << message; break;
      case QtInfoMsg: qCInfo(lcCup).noquote() << message; break;
      case QtWarningMsg: qCWarning(lcCup).noquote() << message; break;
      default: qCCritical(lcCup).noquote() << message; break;
    }
  });
  return log;
}

}  // namespace cup
