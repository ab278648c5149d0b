// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Crc32.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreRecord.h"
#include "scores/ScrambleStream.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

using scores::SaveStatus;
using scores::ScoreLists;
using scores::ScoreRecord;
using testfiles::ReadAll;
using testfiles::WriteAll;

namespace {

// Checks how score lists are turned into the stored file and back, mostly through a file in a
// temporary folder. Rec builds the bytes of a record, SaveToFile or WriteAll puts bytes on disk,
// and Load reads them back for comparison. As the tests show, a record is followed by its CRC,
// carriage returns inside it are doubled and a single one ends it. The whole is then combined with
// a byte stream by exclusive or, which Unscramble undoes so that a test can examine or build the
// plain layout.
QByteArray Rec(int gameType, int score, int scoreType = 0, const QString& name = "Ann", double date = 45000.5,
               const QString& info = QString()) {
  ScoreRecord r;
  r.SetGameType(static_cast<std::int8_t>(gameType));
  r.SetScore(score);
  r.SetScoreType(static_cast<std::int8_t>(scoreType));
  r.SetName(name);
  r.SetDate(date);
  r.SetInfo(info);
  return r.Bytes();
}

// The stream starts anew on each call, so the argument has to begin at the first byte of a file; a
// piece from the middle would meet the wrong stream bytes. Applying it twice gives the input back,
// which is why it also serves to scramble.
QByteArray Unscramble(const QByteArray& file) {
  scores::ScrambleStream stream;
  QByteArray plain = file;
  for (char& c : plain) c = static_cast<char>(c ^ stream.Next());
  return plain;
}

class ScoreFileTest : public ::testing::Test {
 protected:
  ScoreLists Load() {
    ScoreLists lists;
    lists[1] << "stale";  // loading always starts from empty lists
    scores::LoadFromFile(path, lists);
    return lists;
  }

  QTemporaryDir dir;
  // Initialised from dir, so it must stay declared after it.
  QString path = dir.filePath("score.dat");
  QStringList messages;  // what the player is told
  scores::PlayerMessages tell = [this](const QString& m) { messages << m; };
};

// Pins the start of the stream: with other values, files already written would no longer
// unscramble to the same records.
TEST(ScrambleStream, FirstBytesAfterTheSeed) {
  scores::ScrambleStream s;
  const std::uint8_t expected[] = {0x3e, 0xb4, 0xa0, 0x24, 0x2b, 0x0f, 0x6f, 0x57};
  for (const std::uint8_t e : expected) EXPECT_EQ(s.Next(), e);
}

// Load puts a stale entry into its lists first, so equality with empty lists proves that loading
// clears them even when there is no file to read. The size of 0 shows that the format has no
// header.
TEST_F(ScoreFileTest, EmptyTableGivesAnEmptyFileAndMissingFileAnEmptyTable) {
  EXPECT_EQ(Load(), ScoreLists());
  EXPECT_EQ(scores::SaveToFile(path, ScoreLists()), SaveStatus::Saved);
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_EQ(Load(), ScoreLists());
}

TEST_F(ScoreFileTest, RecordsRoundTripInListOrder) {
  ScoreLists lists;
  lists[3] << Rec(3, 30, 2, "Zoë") << Rec(3, 10, 1, "Yann");
  lists[0] << Rec(0, 5, 0, "Ann", 45000.25, "Size=Small, Speed=Slow");
  // Edge values: the largest positive 16-bit score, a name of blanks only and a name of 19
  // characters.
  lists[2] << Rec(2, 32767, 2, "  ") << Rec(2, 1, 0, QString(19, 'x'));
  ASSERT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
  EXPECT_EQ(Load(), lists);
  // Game type 0 is written first, whatever order the lists were filled in.
  EXPECT_EQ(Unscramble(ReadAll(path))[3], '\0');
}

TEST_F(ScoreFileTest, CarriageReturnBytesAreDoubledAndReadBack) {
  // A CR in the date's lowest byte and two in the score (0x0D0D); look for a
  // date whose record puts one into the CRC as well.
  const auto crcOf = [](const QByteArray& record) {
    char crc[4];
    qToLittleEndian<quint32>(scores::ComputeCrc32(record), crc);
    return QByteArray(crc, 4);
  };
  QByteArray record;
  // Shifting k by 16 leaves the two low bytes of the date at 0x000D, so the carriage return at
  // record[4] stays while the higher bits vary. One step of k moves the date by a tiny fraction of
  // a day, enough to give another CRC.
  for (quint64 k = 0;; ++k) {
    const quint64 bits = 0x40E5F9800000000Dull | (k << 16);  // about 45004 days, in 2023
    double date;
    std::memcpy(&date, &bits, sizeof date);
    record = Rec(1, 0x0D0D, 2, "Cr", date);
    if (crcOf(record).contains('\r')) break;
  }
  ASSERT_EQ(record[4], '\r');
  const QByteArray plain = record + crcOf(record);
  ScoreLists lists;
  lists[1] << record;
  ASSERT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
  const QByteArray stored = Unscramble(ReadAll(path));
  // One extra byte for each carriage return in record and CRC, and one for the terminator. The
  // count is at least four: two from the score, one from the date and one from the CRC.
  EXPECT_EQ(stored.size(), plain.size() + plain.count('\r') + 1);
  EXPECT_EQ(stored, QByteArray(plain).replace("\r", "\r\r") + '\r');
  EXPECT_EQ(Load(), lists);
}

TEST_F(ScoreFileTest, RecordsThatFailTheChecksAreDroppedAndTheOthersKept) {
  ScoreLists lists;
  // Saving does not filter: the bad records reach the file with a matching CRC, so it is the
  // checks on their contents at loading that drop them. As a signed 16-bit number 40000 becomes
  // -25536.
  lists[0] << Rec(0, 100, 0, "first") << Rec(4, 100)  // no such game type
           << Rec(0, 100, 3)                          // no such score type
           << Rec(0, 100, -1) << Rec(0, 0)            // no score
           << Rec(0, 40000)                           // negative as a 16-bit number
           << Rec(0, 100).left(31)                    // too short for a record
           << QByteArray()                            // nothing but its CRC
           << Rec(2, 7, 1, "moved")                   // kept, in the list of its own game type
           << Rec(0, 200, 2, "last");
  ASSERT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
  ScoreLists expected;
  expected[0] << Rec(0, 100, 0, "first") << Rec(0, 200, 2, "last");
  expected[2] << Rec(2, 7, 1, "moved");
  EXPECT_EQ(Load(), expected);
}

TEST_F(ScoreFileTest, DamagedBytesLoseOnlyTheirRecord) {
  ScoreLists lists;
  lists[0] << Rec(0, 1, 0, "one", 0.0) << Rec(0, 2, 0, "two", 0.0) << Rec(0, 3, 0, "three", 0.0);
  ScoreLists firstOnly;
  firstOnly[0] << lists[0][0];
  ASSERT_EQ(scores::SaveToFile(path, firstOnly), SaveStatus::Saved);
  // Stored length of "one" with its CRC, any doubled bytes and the terminator, which makes it the
  // offset at which "two" starts in the full file.
  const qsizetype recordLength = ReadAll(path).size();
  ASSERT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
  const QByteArray good = ReadAll(path);

  QByteArray flipped = good;
  // The date starts at byte 4 of a record, so byte 6 lies inside it. Flipping a bit of the
  // scrambled byte flips the same plain bit: 0x00 becomes 0x01, not a carriage return, so the
  // record boundaries hold and only the CRC of "two" fails.
  flipped[recordLength + 6] =
      static_cast<char>(flipped[recordLength + 6] ^ 0x01);  // a zero date byte of "two"
  WriteAll(path, flipped);
  ScoreLists expected;
  expected[0] << lists[0][0] << lists[0][2];
  EXPECT_EQ(Load(), expected);

  WriteAll(path, good.left(good.size() - 1));  // the last terminator is missing
  expected[0] = {lists[0][0], lists[0][1]};
  EXPECT_EQ(Load(), expected);

  WriteAll(path, good + "\x01\x02\x03");  // the start of a record that never ended
  EXPECT_EQ(Load(), lists);
}

TEST_F(ScoreFileTest, OverlongRunsAreSkippedAndTheNextRecordsStillLoad) {
  const auto storedForm = [this](const QByteArray& record) {  // doubled CRs and terminator
    ScoreLists one;
    one[0] << record;
    scores::SaveToFile(path, one);
    return Unscramble(ReadAll(path));
  };
  const QByteArray first = Rec(0, 1, 0, "first"), second = Rec(0, 2, 0, "second");
  const qsizetype overlong = 3 << 19;  // 1.5 MiB
  // The 'y' keeps the terminator of the first record from pairing with the carriage returns after
  // it. Those are even in number and read as 1.5 MiB of data, so the single one behind them ends
  // the run.
  const QByteArray plain = QByteArray(overlong, 'x') + '\r' + storedForm(first) + 'y' +
                           QByteArray(2 * overlong, '\r') + '\r' + storedForm(second);
  WriteAll(path, Unscramble(plain));  // scrambling is the same exclusive or
  ScoreLists expected;
  expected[0] << first << second;
  EXPECT_EQ(Load(), expected);
}

TEST_F(ScoreFileTest, UnwritableFolderWritesAndSaysNothing) {
  ScoreLists lists;
  lists[0] << Rec(0, 1);
  const ScoreLists before = lists;
  EXPECT_EQ(scores::SaveToFile(testfiles::UnwritablePath(dir, "score.dat"), lists, tell),
            SaveStatus::NotOpened);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(lists, before);
}

TEST_F(ScoreFileTest, ReadOnlyFileIsLeftAloneWithoutAMessage) {
  WriteAll(path, "old");
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  if (QFileInfo(path).isWritable()) GTEST_SKIP() << "running as root: file permissions do not stop writes";
  ScoreLists lists;
  lists[0] << Rec(0, 1);
  // The folder itself is writable, so replacing the file by a rename could succeed in spite of its
  // mode; the save has to respect the mode.
  EXPECT_EQ(scores::SaveToFile(path, lists, tell), SaveStatus::NotOpened);
  EXPECT_EQ(ReadAll(path), QByteArray("old"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ScoreFileTest, FailedWriteSaysSoAndLeavesThePreviousFileWhole) {
  ScoreLists lists;
  lists[0] << Rec(0, 1, 0, "kept");
  ASSERT_EQ(scores::SaveToFile(path, lists), SaveStatus::Saved);
  const QByteArray before = ReadAll(path);
  for (int i = 0; i < 100; ++i) lists[1] << Rec(1, i + 1, 0, QString::number(i));
  {
    // The old file holds one record and the new one needs 101, so three times the old size runs
    // out part-way through the write.
    testfiles::FileSizeLimit limit(static_cast<rlim_t>(before.size() * 3));  // a disk that fills up
    EXPECT_EQ(scores::SaveToFile(path, lists, tell), SaveStatus::WriteFailed);
  }
  EXPECT_EQ(messages, QStringList{"Cannot save file!"});
  EXPECT_EQ(ReadAll(path), before);
  // No half-written file may stay behind beside the old one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"score.dat"});
  EXPECT_EQ(lists[1].size(), 100);
}

TEST_F(ScoreFileTest, ReadAndWriteWorkOnAnyDevice) {
  ScoreLists lists;
  lists[2] << Rec(2, 9);
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(scores::WriteScores(out, lists));
  QBuffer in(&bytes);
  in.open(QIODevice::ReadOnly);
  ScoreLists back;
  scores::ReadScores(in, back);
  EXPECT_EQ(back, lists);
}

}  // namespace
