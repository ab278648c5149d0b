// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/RepeatLog.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(RepeatLog, LogsAKindOnceAnIntervalAndThenHowOftenItCame) {
  QStringList lines;
  cup::RepeatLog log(10000, [&](const QString& line) { lines.append(line); });
  log.Warn("cap", QStringLiteral("refused 192.0.2.1"), 0);
  log.Warn("deadline", QStringLiteral("closed 192.0.2.9"), 10);  // another kind: logged too
  for (int i = 2; i <= 5000; ++i) log.Warn("cap", QStringLiteral("refused 192.0.2.%1").arg(i % 250), i);
  log.Flush(9999);
  EXPECT_EQ(lines, QStringList({QStringLiteral("refused 192.0.2.1"), QStringLiteral("closed 192.0.2.9")}));

  lines.clear();
  log.Flush(10000);
  EXPECT_EQ(lines,
            QStringList({QStringLiteral("refused 192.0.2.0 (and 4,998 more like it in the last 10 s)")}));

  // After a quiet interval the next is logged at once; a single repeat is
  // logged as it is.
  lines.clear();
  log.Flush(30000);
  log.Warn("cap", QStringLiteral("refused 192.0.2.3"), 30000);
  log.Warn("cap", QStringLiteral("refused 192.0.2.4"), 30001);
  log.Warn("cap", QStringLiteral("refused 192.0.2.5"), 45000);
  EXPECT_EQ(lines, QStringList({QStringLiteral("refused 192.0.2.3"), QStringLiteral("refused 192.0.2.4"),
                                QStringLiteral("refused 192.0.2.5")}));

  // At the end, what is counted is logged.
  lines.clear();
  log.Warn("cap", QStringLiteral("refused 192.0.2.6"), 45001);
  log.Warn("cap", QStringLiteral("refused 192.0.2.7"), 45002);
  log.FlushAll();
  EXPECT_EQ(lines, QStringList({QStringLiteral("refused 192.0.2.7 (and 1 more like it in the last 10 s)")}));
}

}  // namespace
