// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Crc32.h"
#include "scores/PlayerIdentity.h"
#include "scores/ResultBlock.h"

#include "files/IniFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

using scores::PlayerIdentity;
using scores::ScoreRecord;

namespace {

// Pins down the block and the web address that publish a tournament result, and the player
// identity that goes into them. A record and an identity become a 28-byte block with a CRC;
// ResultAddress scrambles it with a table and appends it to the server address as three decimal
// digits per byte. Exact addresses are compared only with this fixed table and a fixed base, as
// the build's own settings may differ. The table entries wrap at 256: index 7 gives 7 * 37 + 5 =
// 264, stored as 8.
scores::ScrambleTable TestTable() {
  scores::ScrambleTable t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(i * 37 + 5);
  return t;
}

ScoreRecord Record(int gameType, int score, double date) {
  ScoreRecord r;
  r.SetGameType(static_cast<std::int8_t>(gameType));
  r.SetScore(score);
  r.SetDate(date);
  r.SetScoreType(scores::UnpublishedResult);
  return r;
}

// A float has 24 significant bits, so the step between values grows with the time: 64 seconds from
// 2^29 up to 2^30, where the 7400-day cases fall. Days before 32850 give negative seconds: -1.5 *
// 86400 = -129600.
TEST(ResultBlock, TimeIsWholeSecondsSince19891208RoundedThroughAFloat) {
  const struct {
    double days;
    std::int32_t seconds;
  } cases[] = {
      {32850.0, 0},
      {32848.5, -129600},
      {32850.0 + 7400.125, 639370816},  // 639370800 to the nearest multiple of 64
      {32850.0 + 7400.375, 639392384},  // 639392400 likewise, downward
      {32850.0 + 7400.25, 639381632},   // 639381600 lies halfway: to the even multiple
      {32850.0 + 1.0 / 86400 * 3, 3},   // exact below 2^24 seconds
  };
  for (const auto& c : cases) EXPECT_EQ(scores::PublishedSeconds(c.days), c.seconds) << c.days;
  // 1995-01-02 03:04:07 comes out as 03:04:06 before rounding (the day
  // fraction is binary), then to a multiple of 16.
  EXPECT_EQ(scores::PublishedSeconds(scores::DateTimeToDays(QDateTime(QDate(1995, 1, 2), QTime(3, 4, 7)))),
            159937440);
  // 24856 days are 2147558400 seconds, just above the 32-bit maximum of 2147483647; 24855 days
  // would still fit.
  for (const double bad : {double(NAN), double(INFINITY), 32850.0 + 24856.0, 32850.0 - 24856.0})
    EXPECT_EQ(scores::PublishedSeconds(bad), std::nullopt) << bad;  // beyond the 32-bit field
}

TEST(ResultBlock, AddressCarriesTheScrambledBlockAsDigits) {
  const QString base = "http://results.example/";
  EXPECT_EQ(scores::ResultAddress(Record(1, 777, 32850.0 + 7400.25), {12345, 2}, TestTable(), base),
            base +
                "cgi-bin/selvanor.pl?res="
                "060026079116152190227008036081119156065214023022087122159196091030068156113162199236");
  EXPECT_EQ(scores::ResultAddress(Record(3, -5, 32848.5), {-1, 1}, TestTable(), base),
            base +
                "cgi-bin/selvanor.pl?res="
                "250213176139154190227008214173136099001227245207084122159196154192219169113162199236");
}

TEST(ResultBlock, PlainBlockFieldsAndTheirCrc) {
  const auto block = scores::ResultBlock(Record(2, 500, 32850.0 + 2.5), {7, 1});
  ASSERT_TRUE(block);
  const QByteArray b(reinterpret_cast<const char*>(block->data()), 28);
  // The fields are little-endian 32-bit values: player number 7, game type 2, score 500, 2.5 days
  // as 216000 seconds, identity code 1.
  EXPECT_EQ(b.left(20).toHex(), QByteArray("0700000002000000f4010000c04b030001000000"));
  EXPECT_EQ(b.mid(24).toHex(), QByteArray("0c000000"));
  // The CRC sits at offset 20 and covers the 20 bytes before it joined to the 4 after it, leaving
  // itself out.
  EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 20), scores::ComputeCrc32(b.left(20) + b.mid(24)));
}

TEST(ResultBlock, NothingToPublishWithoutAScore) {
  // A score of 0 gives an empty address, so a caller has to check for that before using it.
  EXPECT_EQ(scores::ResultAddress(Record(0, 0, 40000), {1, 1}, TestTable(), "http://x/"), QString());
  EXPECT_FALSE(scores::ResultBlock(Record(0, 0, 40000), {1, 1}));
}

// Leaves out the table and base arguments, so only the shape of the digits can be checked: 28
// bytes of three digits make 84, and no group may exceed 255.
TEST(ResultBlock, BuildSettingsGiveEightyFourDigitsOfBytes) {
  const QString address = scores::ResultAddress(Record(0, 1234, 45000.123), {99, 2});
  ASSERT_TRUE(address.startsWith(scores::BuildServerUrl() + "cgi-bin/selvanor.pl?res="));
  const QString digits = address.mid(address.indexOf("?res=") + 5);
  ASSERT_TRUE(QRegularExpression("^[0-9]{84}$").match(digits).hasMatch()) << digits.toStdString();
  for (int i = 0; i < 84; i += 3) EXPECT_LE(digits.mid(i, 3).toInt(), 255);
  // The path is appended directly to this address, so the slash must already be there.
  EXPECT_TRUE(scores::BuildServerUrl().endsWith('/'));
}

TEST(PlayerIdentity, ReadFromTheTournamentSectionOnlyWhenBothKeysAreThere) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("gravok.ini");
  // The file does not exist yet. The next two steps leave out one key, then give one that is not a
  // number; each must yield no identity rather than a partial one.
  EXPECT_EQ(scores::ReadPlayerIdentity(ini), std::nullopt);
  testfiles::WriteAll(ini, "[Tournament]\nPlayerNumber=4711\n");
  EXPECT_EQ(scores::ReadPlayerIdentity(ini), std::nullopt);
  testfiles::WriteAll(ini, "[Tournament]\nPlayerNumber=4711\nIdentityCode=abc\n");
  EXPECT_EQ(scores::ReadPlayerIdentity(ini), std::nullopt);

  // Writes over the file that still holds 4711 and "abc", so reading back 4712 and 2 shows that
  // both old values were replaced.
  scores::WritePlayerIdentity(ini, {4712, 2});
  const auto id = scores::ReadPlayerIdentity(ini);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->PlayerNumber, 4712);
  EXPECT_EQ(id->IdentityCode, 2);
  EXPECT_THROW(scores::WritePlayerIdentity(testfiles::UnwritablePath(dir, "g.ini"), {1, 1}),
               files::IniWriteError);
}

}  // namespace
