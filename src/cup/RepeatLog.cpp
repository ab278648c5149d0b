// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/RepeatLog.h"

#include <QLocale>
#include <QLoggingCategory>

// Thins out warnings by kind: Warn sends the first of a kind to the sink and keeps a record that
// counts the rest. Once the interval is over, the next Warn of that kind or a Flush writes the
// held count through LogRepeats, while FlushAll does so without waiting. The mutex stays locked
// while the sink runs, so a sink must not call back into the same object.
Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace cup {

RepeatLog::RepeatLog(std::int64_t intervalMs, Sink sink) : intervalMs_(intervalMs), sink_(std::move(sink)) {
  if (!sink_) sink_ = [](const QString& line) { qCWarning(lcCup).noquote() << line; };
}

void RepeatLog::Warn(const QByteArray& kind, const QString& message, std::int64_t nowMs) {
  const std::lock_guard lock(mutex_);
  auto it = kinds_.find(kind);
  if (it != kinds_.end() && nowMs - it->loggedMs < intervalMs_) {
    ++it->repeats;
    it->last = message;
    return;
  }
  if (it != kinds_.end()) LogRepeats(*it);
  kinds_.insert(kind, {nowMs, 0, QString()});
  sink_(message);
}

void RepeatLog::Flush(std::int64_t nowMs) {
  const std::lock_guard lock(mutex_);
  for (auto it = kinds_.begin(); it != kinds_.end();) {
    if (nowMs - it->loggedMs < intervalMs_) {
      ++it;
      continue;
    }
    LogRepeats(*it);
    it = kinds_.erase(it);
  }
}

void RepeatLog::FlushAll() {
  const std::lock_guard lock(mutex_);
  for (Kind& kind : kinds_) LogRepeats(kind);
  kinds_.clear();
}

// The last of the repeats stands for them all.
void RepeatLog::LogRepeats(Kind& kind) {
  if (kind.repeats == 1) sink_(kind.last);
  // The shown message is itself a repeat: 5 repeats give the last text "and 4 more".
  if (kind.repeats > 1) {
    sink_(QStringLiteral("%1 (and %2 more like it in the last %3 s)")
              .arg(kind.last, QLocale(QLocale::English).toString(kind.repeats - 1),
                   QString::number(static_cast<double>(intervalMs_) / 1000.0)));
  }
  kind.repeats = 0;
}

}  // namespace cup
