// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreRecord.h"

#include <gtest/gtest.h>
#include <cmath>

using scores::ScoreRecord;

namespace {

// Pins the byte layout and the conversions of a score record: a head of 32 bytes, with the date at
// byte 4 and the name at byte 12, then info text of free length. The tests write through the
// setters and compare both the raw bytes and the getters, so a moved offset shows even when setter
// and getter still agree. The last test covers the day count in which dates are stored.
TEST(ScoreRecord, StartsAndAssignsAsThirtyTwoZeroBytesUnlessGivenAWholeRecord) {
  EXPECT_EQ(ScoreRecord().Bytes(), QByteArray(32, '\0'));
  ScoreRecord r;
  r.Assign(QByteArray(31, 'x'));
  EXPECT_EQ(r.Bytes(), QByteArray(32, '\0'));
  r.Assign(QByteArray(32, 'x') + "info");
  EXPECT_EQ(r.Bytes().size(), 36);
  EXPECT_EQ(r.GetInfo(), "info");
}

TEST(ScoreRecord, FieldsSitAtTheirOffsetsLittleEndian) {
  ScoreRecord r;
  r.SetScoreType(2);
  r.SetScore(0x1234);
  r.SetGameType(3);
  r.SetDate(1.5);  // 0x3FF8000000000000
  r.SetName("Bo");
  r.SetInfo("Size=Small, Speed=Fast");
  const QByteArray b = r.Bytes();
  EXPECT_EQ(b.left(4).toHex(), QByteArray("02341203"));  // score type, score low and high, game type
  EXPECT_EQ(b.mid(4, 8).toHex(), QByteArray("000000000000f83f"));
  EXPECT_EQ(b.mid(12, 20), QByteArray("Bo") + QByteArray(18, '\0'));
  EXPECT_EQ(b.mid(32), QByteArray("Size=Small, Speed=Fast"));
  EXPECT_EQ(r.GetScore(), 0x1234);
  EXPECT_EQ(r.GetDate(), 1.5);
}

// Values outside 16 bits wrap by 65536: 40000 - 65536 = -25536 and 70000 - 65536 = 4464.
TEST(ScoreRecord, ScoreKeepsTheLow16BitsReadAsSigned) {
  const struct {
    int in;
    int out;
  } cases[] = {{1, 1}, {32767, 32767}, {32768, -32768}, {40000, -25536}, {70000, 4464}, {-1, -1}, {65536, 0}};
  for (const auto& c : cases) {
    ScoreRecord r;
    r.SetScore(c.in);
    EXPECT_EQ(r.GetScore(), c.out) << c.in;
  }
}

// The name has 20 bytes and the last stays zero, which leaves 19. Ten two-byte letters need 20, so
// nine are kept. The euro sign takes three bytes: after 17 letters it is dropped whole, after 16
// it just fits.
TEST(ScoreRecord, NameIsCutTo19BytesOnACharacterBoundaryAndReadTrimmed) {
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS"},  // 25 characters
      {"Ann   ", "Ann"},
      {"  Ann", "Ann"},
      {QString(10, QChar(0xE4)), QString(9, QChar(0xE4))},  // two bytes each
      {QString::fromUtf8("abcdefghijklmnopq€"),
       QString::fromUtf8("abcdefghijklmnopq")},  // € would end at byte 20
      {QString::fromUtf8("abcdefghijklmnop€"), QString::fromUtf8("abcdefghijklmnop€")},  // ends at byte 19
  };
  for (const auto& c : cases) {
    ScoreRecord r;
    r.SetName(c.in);
    EXPECT_EQ(r.GetName(), c.out) << c.in.toStdString();
    EXPECT_EQ(r.Bytes()[31], '\0');
    EXPECT_EQ(r.Bytes().size(), 32);
  }
}

TEST(ScoreRecord, NameSetterClearsTheOldNameAndInfoSetterReplacesTheInfo) {
  ScoreRecord r;
  r.SetName("A long name indeed");
  r.SetName("Al");
  EXPECT_EQ(r.GetName(), "Al");
  r.SetInfo("first");
  r.SetInfo("second");
  EXPECT_EQ(r.GetInfo(), "second");
  EXPECT_EQ(r.Bytes().size(), 38);
}

TEST(ScoreRecord, DayCountOfLocalDateAndTime) {
  using scores::DateTimeToDays;
  using scores::DaysToDateTime;
  EXPECT_EQ(DateTimeToDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
  // Day 0 is 30 December 1899, so 1 January 1900 is day 2, and 18 of 24 hours add 0.75.
  EXPECT_EQ(DateTimeToDays(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
  EXPECT_EQ(DateTimeToDays(QDateTime(QDate(1989, 12, 8), QTime(0, 0))), 32850.0);

  const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 999));
  // Most times of day have no exact binary fraction, so this checks that the way back still gives
  // the exact millisecond.
  EXPECT_EQ(DaysToDateTime(DateTimeToDays(when)), when);
  EXPECT_EQ(DaysToDateTime(2.75), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
  // Counts that are no number, or too far out for a date, give no value; -3e6 days lies some 8200
  // years before day 0.
  for (const double bad : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -3e6})
    EXPECT_FALSE(DaysToDateTime(bad).has_value()) << bad;
}

}  // namespace
