// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-cupd's command line.
#include <gtest/gtest.h>

#include <QStringList>

#include "cup/Options.h"

namespace {

// Checks how a command line becomes the server's settings: ParseOptions gets a list of arguments,
// and the tests look at the optional it returns and at the exit code it writes. Parse puts the
// program's name in front as argument zero, so a test lists just what follows it. One test reads
// the values of a good line, the other feeds in lines that must be refused.
std::optional<cup::Options> Parse(QStringList arguments, int* exitCode) {
  arguments.prepend(QStringLiteral("gravok-cupd"));
  return cup::ParseOptions(arguments, exitCode);
}

TEST(CupOptions, ReadsWhatIsGivenAndKeepsTheDefaultsOfTheRest) {
  int exitCode = -1;
  const auto options =
      Parse({QStringLiteral("--listen"), QStringLiteral("0.0.0.0:9000"), QStringLiteral("--database"),
             QStringLiteral("sqlite:///tmp/x.sqlite"), QStringLiteral("--threads"), QStringLiteral("3"),
             QStringLiteral("--max-connections-per-client"), QStringLiteral("0"),
             QStringLiteral("--log-level"), QStringLiteral("warning")},
            &exitCode);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->listen, QStringLiteral("0.0.0.0:9000"));
  EXPECT_EQ(options->database.path, QStringLiteral("/tmp/x.sqlite"));
  EXPECT_EQ(options->limits.threads, 3u);
  // Zero is a legal value here, while the next test has --threads refuse it.
  EXPECT_EQ(options->limits.connectionsPerClient, 0u);
  EXPECT_EQ(options->limits.connections, 512u);
  EXPECT_EQ(options->limits.requestTimeoutSeconds, 10u);
  EXPECT_EQ(options->service.writesPerMinute, 30u);
  EXPECT_EQ(options->logLevel, QtWarningMsg);
}

TEST(CupOptions, RefusesWhatItCannotReadWithExitStatus2) {
  const QStringList refused[] = {
      {QStringLiteral("--threads"), QStringLiteral("0")},
      {QStringLiteral("--idle-timeout"), QStringLiteral("ten")},
      {QStringLiteral("--rate-limit"), QStringLiteral("-1")},
      {QStringLiteral("--log-level"), QStringLiteral("loud")},
      {QStringLiteral("--database"), QStringLiteral("mysql://cup@host/cup")},
      {QStringLiteral("serve")},
      {QStringLiteral("--no-such-option")},
  };
  for (const QStringList& arguments : refused) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    // Set to -1 afresh for each case, so the 2 expected below must come from this call and not
    // from the case before.
    int exitCode = -1;
    EXPECT_FALSE(Parse(arguments, &exitCode));
    EXPECT_EQ(exitCode, 2);
  }
}

}  // namespace
