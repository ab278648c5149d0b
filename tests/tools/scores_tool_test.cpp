// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoresTool.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// What one run of the tool leaves behind. A status of 0 is success, 1 a failed file operation and
// 2 bad arguments, as the tests below expect.
struct Result {
  int status;
  QString out, err;
};

// Runs the commands inside the test process, with both output streams redirected into strings, so
// that no program has to be started.
Result Tool(const QStringList& args) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int status = scorestool::Run(args, o, e);
  // QTextStream buffers what it is given: without the flushes the strings could still be empty or
  // cut short when they are copied into the result.
  o.flush();
  e.flush();
  return {status, out, err};
}

const QString kCorpus = QStringLiteral(GRAVOK_TEST_DATA "/../fuzz/corpus/scores/");

// The first input is the ASCII text "123456789" as hex digits, two per byte. No bytes at all is
// valid input too, and the digits may be in either case.
TEST(ScoresTool, Crc32OfHexBytes) {
  const struct {
    const char* hex;
    const char* crc;
  } cases[] = {{"313233343536373839", "fc891918\n"},
               {"", "00000000\n"},
               {"FFffFFff", "ffffffff\n"},
               {"61", "19939b6b\n"}};
  for (const auto& c : cases) {
    const Result r = Tool({"crc32", c.hex});
    EXPECT_EQ(r.status, 0) << c.hex;
    EXPECT_EQ(r.out, c.crc);
    EXPECT_EQ(r.err, "");
  }
}

TEST(ScoresTool, BadArgumentsGiveOneLineOnStandardErrorAndStatus2) {
  QTemporaryDir dir;
  const QString f = dir.filePath("score.dat");
  // The list number must be 0 to 3, the score a whole number that is not too large, and the kind
  // in lower case. Hex input needs an even number of digits and no 0x prefix.
  const QList<QStringList> cases = {
      {},
      {"frobnicate"},
      {"list"},
      {"list", f, "extra"},
      {"crc32"},
      {"crc32", "abc"},
      {"crc32", "zz"},
      {"crc32", "0x31"},
      {"crc32", "31", "32"},
      {"add", f, "0", "10", "training"},
      {"add", f, "4", "10", "training", "Ann"},
      {"add", f, "-1", "10", "training", "Ann"},
      {"add", f, "x", "10", "training", "Ann"},
      {"add", f, "0", "ten", "training", "Ann"},
      {"add", f, "0", "1.5", "training", "Ann"},
      {"add", f, "0", "99999999999", "training", "Ann"},
      {"add", f, "0", "10", "Training", "Ann"},
      {"add", f, "0", "10", "training", "Ann", "info", "more"},
  };
  for (const QStringList& args : cases) {
    const Result r = Tool(args);
    EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.startsWith("gravok-scores: ")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
  }
  // A refused add must not even create the score file.
  EXPECT_FALSE(QFileInfo::exists(f));
}

TEST(ScoresTool, AddThenListInListOrder) {
  QTemporaryDir dir;
  const QString f = dir.filePath("score.dat");
  EXPECT_EQ(Tool({"list", f}).out, "");  // no file yet: an empty table
  ASSERT_EQ(Tool({"add", f, "3", "250", "tournament", "  Zoë\t"}).status, 0);
  ASSERT_EQ(Tool({"add", f, "1", "+70000", "training", "Bob", "Size=Small, Speed=Slow"}).status, 0);
  ASSERT_EQ(Tool({"add", f, "3", "40", "training", "a\tb"}).status, 0);

  const Result r = Tool({"list", f});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const QString date = "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d";
  // The date is matched by its shape only, as add stamps the current time. List 1 comes first
  // although it was added second. Its score keeps just 16 bits: 70000 - 65536 = 4464. Blanks
  // around a name are dropped, and a tab inside one becomes a space, which keeps the tab-separated
  // columns intact.
  const QRegularExpression expected("^1\t0\t4464\t" + date +
                                    "\tBob\tSize=Small, Speed=Slow\n"
                                    "3\t2\t250\t" +
                                    date +
                                    "\tZoë\t\n"
                                    "3\t0\t40\t" +
                                    date + "\ta b\t\n$");
  EXPECT_TRUE(expected.match(r.out).hasMatch()) << r.out.toStdString();
}

TEST(ScoresTool, ListShowsWhatTheGameKeepsOfAKnownFile) {
  const Result r = Tool({"list", kCorpus + "golden.dat"});
  EXPECT_EQ(r.status, 0);
  // The records come from a fixed file, so here the dates can be compared exactly.
  EXPECT_EQ(r.out,
            "0\t0\t120\t2024-03-01 09:15:00\tAnn\tSize=Small, Speed=Slow\n"
            "1\t2\t3341\t2023-12-24 18:00:30\tZoë\t\n"
            "2\t1\t32767\t1999-12-31 23:59:59\tLongest name possib\t\n"
            "3\t2\t15\t2010-07-04 12:00:00\t[Names] = ;x\tSize=Large, Speed=Random\n");
}

TEST(ScoresTool, AddToAFileThatCannotBeWrittenFails) {
  QTemporaryDir dir;
  const QString f = testfiles::UnwritablePath(dir, "score.dat");
  const Result r = Tool({"add", f, "0", "10", "training", "Ann"});
  // The arguments are valid, so this is status 1 and not the 2 of a usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "gravok-scores: cannot write " + f + "\n");
}

TEST(ScoresTool, TheExecutableRunsTheSameCommands) {
  QProcess p;
  p.start(GRAVOK_SCORES_EXE, {"crc32", "313233343536373839"});
  // The exit code and output are complete only once the process has ended, and the same QProcess
  // can be started again only then.
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardOutput(), QByteArray("fc891918\n"));

  p.start(GRAVOK_SCORES_EXE, {"list"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_EQ(p.readAllStandardError().count('\n'), 1);
}

}  // namespace
