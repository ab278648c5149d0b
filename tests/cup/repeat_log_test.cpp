// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "cup/RepeatedLog.h"

namespace {

// Messages of one kind (a cap met by clients of many addresses) are counted
// together, and the latest stands for them.
TEST(RepeatedLog, CountsAKindOfMessagesTogetherUnderTheLatest) {
  QStringList lines;
  cup::RepeatedLog log([&](QtMsgType, const QString& line) { lines.append(line); }, 10000);
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.1"), 0);
  log.Report(QtWarningMsg, QStringLiteral("deadline"), QStringLiteral("closed 192.0.2.9"), 10);  // logged too
  for (int i = 2; i <= 5000; ++i)
    log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.%1").arg(i % 250), i);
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
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.3"), 30000);
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.4"), 30001);
  log.Flush(40000);
  EXPECT_EQ(lines, QStringList({QStringLiteral("refused 192.0.2.3"), QStringLiteral("refused 192.0.2.4")}));

  // At the end, what is counted is logged.
  lines.clear();
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.6"), 45001);
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.7"), 45002);
  log.Report(QtWarningMsg, QStringLiteral("cap"), QStringLiteral("refused 192.0.2.8"), 45003);
  log.FlushAll(45004);
  EXPECT_EQ(lines, QStringList({QStringLiteral("refused 192.0.2.6"),
                                QStringLiteral("refused 192.0.2.8 (and 1 more like it in the last 0 s)")}));
}

}  // namespace
