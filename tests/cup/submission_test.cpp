// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Submission.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "scores/ResultBlock.h"

using cup::Rejection;
using cup::Submission;
using scores::ResultField;

namespace {

// Packs result fields into a block, scrambles it into the digit string of a result address and
// checks what the decoder makes of it at one fixed moment. Digits builds a valid block unless a
// test changes a field or the CRC, and Decode turns the string into either a Submission or a
// Rejection. The first test takes its digits from the game's own address builder, so packing and
// decoding are not only checked against this test's helper. The other two probe both sides of the
// limits.
constexpr std::int64_t kNowUnixMs = 1796342400000;  // 2026-12-04 00:00 UTC
// Block fields are signed 32-bit numbers, so the limits are computed in that type. The count
// starts at 1989-12-08, which puts this moment near 1.17 thousand million, well inside the range.
const std::int32_t kNowCup = static_cast<std::int32_t>(cup::CupSeconds(kNowUnixMs));
constexpr std::int32_t kDay = 86400;

// The defaults form an acceptable result played an hour before the fixed moment. A test names just
// the field it spoils, so a refusal can be put down to that field.
struct Fields {
  std::int32_t player = 7, type = 1, score = 500, seconds = kNowCup - 3600, identity = 1, mark = 12;
};

// The address digits of a block with these fields and a matching CRC.
QByteArray Digits(const Fields& f, int crcOffset = 0) {
  scores::ResultBlockBytes block{};
  const auto put = [&](ResultField field, std::int32_t v) {
    // Field numbers start at 1 and each field takes four bytes: field 7 begins at byte 24. The
    // byte order is fixed, whatever the host uses.
    qToLittleEndian<qint32>(v, block.data() + 4 * (static_cast<std::ptrdiff_t>(field) - 1));
  };
  put(ResultField::PlayerNumber, f.player);
  put(ResultField::GameType, f.type);
  put(ResultField::Score, f.score);
  put(ResultField::Seconds, f.seconds);
  put(ResultField::IdentityCode, f.identity);
  put(ResultField::Mark, f.mark);
  // Must come last, because the check sum covers the fields stored above. The offset is added
  // unsigned, so a sum that wraps stays defined.
  put(ResultField::Crc,
      static_cast<std::int32_t>(scores::ResultBlockCrc(block) + static_cast<std::uint32_t>(crcOffset)));
  QByteArray digits;
  // Each byte takes exactly three digits, so 7 becomes 007 and the decoder can split the string
  // without separators.
  for (const std::uint8_t b : scores::Scramble(block, scores::BuildScrambleTable()))
    digits += QByteArray::number(b).rightJustified(3, '0');
  return digits;
}

std::variant<Submission, Rejection> Decode(const QByteArray& digits) {
  return cup::DecodeSubmission(digits, scores::BuildScrambleTable(), kNowUnixMs);
}

TEST(Submission, ReadsTheAddressTheGamePublishes) {
  scores::ScoreRecord record;
  record.SetGameType(2);
  record.SetScore(1234);
  record.SetDate(32850.0 + 10000.5);
  const QString address = scores::ResultAddress(record, {4321, 1});
  const QByteArray digits = address.section(QStringLiteral("res="), 1).toLatin1();

  const auto decoded = Decode(digits);
  ASSERT_TRUE(std::holds_alternative<Submission>(decoded));
  const auto& s = std::get<Submission>(decoded);
  EXPECT_EQ(s.playerNumber, 4321);
  EXPECT_EQ(s.gameType, 2);
  EXPECT_EQ(s.score, 1234);
  EXPECT_EQ(s.playedSeconds, *scores::PublishedSeconds(32850.0 + 10000.5));
  EXPECT_EQ(s.identityCode, 1);
  EXPECT_EQ(s.digits, digits);
}

TEST(Submission, EachBadBlockIsRefusedForItsReason) {
  const QByteArray good = Digits({});
  QByteArray oneDigitChanged = good;
  // Character 40 is the middle digit of its group. Swapping it for 0 or 1 keeps the group at 255
  // or less, so the string stays well formed and just the check sum can catch the change.
  oneDigitChanged[40] = oneDigitChanged[40] == '0' ? '1' : '0';
  QByteArray group256 = good;
  group256.replace(0, 3, "256");
  const struct {
    const char* what;
    QByteArray digits;
    Rejection reason;
  } cases[] = {
      {"empty", "", Rejection::NotDigits},
      {"83 digits", good.left(83), Rejection::NotDigits},
      {"85 digits", good + "0", Rejection::NotDigits},
      {"a letter", good.left(83) + "x", Rejection::NotDigits},
      {"a sign", "-" + good.mid(1), Rejection::NotDigits},
      {"a group above 255", group256, Rejection::NotDigits},
      {"one digit changed", oneDigitChanged, Rejection::Damaged},
      {"CRC off by one", Digits({}, 1), Rejection::Damaged},
      {"field 7 not 12", Digits({.mark = 13}), Rejection::NotAResult},
      {"game type 4", Digits({.type = 4}), Rejection::UnknownGameType},
      {"game type -1", Digits({.type = -1}), Rejection::UnknownGameType},
      {"score 0", Digits({.score = 0}), Rejection::ImpossibleScore},
      {"score 32768", Digits({.score = 32768}), Rejection::ImpossibleScore},
      {"negative score", Digits({.score = -5}), Rejection::ImpossibleScore},
      {"identity code 0", Digits({.identity = 0}), Rejection::UnknownIdentity},
      {"identity code 3", Digits({.identity = 3}), Rejection::UnknownIdentity},
      {"player 0", Digits({.player = 0}), Rejection::UnknownPlayer},
      {"negative player", Digits({.player = -7}), Rejection::UnknownPlayer},
      {"before 1989-12-08", Digits({.seconds = -1}), Rejection::BeforeTheCup},
      {"more than a day ahead", Digits({.seconds = kNowCup + kDay + 1}), Rejection::FromTheFuture},
  };
  for (const auto& c : cases) {
    const auto decoded = Decode(c.digits);
    // Stops here on an accepted block, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<Rejection>(decoded)) << c.what;
    EXPECT_EQ(std::get<Rejection>(decoded), c.reason) << c.what;
    EXPECT_FALSE(cup::Explain(c.reason).isEmpty());
  }
}

TEST(Submission, AcceptsTheLimitsOfEachField) {
  const Fields cases[] = {
      {.type = 0},
      {.type = 3},
      {.score = 1},
      {.score = 32767},
      {.identity = 2},
      {.seconds = 0},               // the first second of the calendar
      {.seconds = kNowCup + kDay},  // a player a day ahead of the server's clock
      {.player = 2147483647},
  };
  for (const Fields& f : cases) {
    // The other fields keep their defaults, so each limit is tried alone. One second past the last
    // allowed time is refused in the test above.
    EXPECT_TRUE(std::holds_alternative<Submission>(Decode(Digits(f))))
        << f.type << " " << f.score << " " << f.identity << " " << f.seconds << " " << f.player;
  }
  EXPECT_EQ(cup::Explain(Rejection::Damaged),
            QStringLiteral("This address is damaged: the check sum does not match."));
}

}  // namespace
