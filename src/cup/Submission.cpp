// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Submission.h"

namespace cup {
namespace {

// Turns the digits of a result address into a Submission, or into the reason it is refused.
// DecodeSubmission reads the digits into bytes, unscrambles them, and checks the checksum, the
// mark and then each field's range; the first check that fails decides the Rejection, which
// Explain puts into words for the player. Nothing here asks the database, so whether a player has
// the number is settled later, in Storage::Record.
constexpr int kDigits = 84;
constexpr std::int64_t kEpochUnixSeconds = 629078400;  // 1989-12-08 00:00 UTC
constexpr std::int64_t kSlackSeconds = std::int64_t{24} * 60 * 60;
constexpr std::int32_t kHighestScore = 32767;  // the score table's 16-bit field

// Each three digits make one byte, so 84 digits fill 28: "207" grows as 2, 20, 207, while "256" is
// refused. On false the bytes may be partly filled and must not be used.
bool ReadBytes(const QByteArray& digits, scores::ResultBlockBytes& bytes) {
  if (digits.size() != kDigits) return false;
  for (int i = 0; i < kDigits; i += 3) {
    int value = 0;
    for (int j = i; j < i + 3; ++j) {
      const char c = digits[j];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    bytes[static_cast<std::size_t>(i / 3)] = static_cast<std::uint8_t>(value);
  }
  return true;
}

}  // namespace

QString Explain(Rejection reason) {
  switch (reason) {
    case Rejection::NotDigits:
      return QStringLiteral(
          "This is not a result address: it must carry 84 digits, in groups of three from 000 to 255.");
    case Rejection::Damaged: return QStringLiteral("This address is damaged: the check sum does not match.");
    case Rejection::NotAResult: return QStringLiteral("This address does not hold a result of this game.");
    case Rejection::UnknownGameType:
      return QStringLiteral("This result names a game type the cup does not know.");
    case Rejection::ImpossibleScore: return QStringLiteral("This result carries a score no game can reach.");
    case Rejection::UnknownIdentity:
      return QStringLiteral("This result carries an unknown kind of player identity.");
    case Rejection::FromTheFuture:
      return QStringLiteral("This result is dated in the future: please check your computer's clock.");
    case Rejection::BeforeTheCup:
      return QStringLiteral(
          "This result is dated before the cup's calendar begins: please check your computer's clock.");
    case Rejection::UnknownPlayer:
      return QStringLiteral(
          "This result carries a tournament number that no player of this cup has. Join on the cup's "
          "home page and enter the number you get in the game.");
  }
  // Reached only by a value the switch does not list; the text is then a null string.
  return {};
}

// Milliseconds are cut off, not rounded: 629078405999 gives 629078405 and so cup second 5. Moments
// before the epoch come out negative.
std::int64_t CupSeconds(std::int64_t unixMilliseconds) { return unixMilliseconds / 1000 - kEpochUnixSeconds; }

std::variant<Submission, Rejection> DecodeSubmission(const QByteArray& digits,
                                                     const scores::ScrambleTable& table,
                                                     std::int64_t nowUnixMs) {
  using scores::ResultField;
  scores::ResultBlockBytes scrambled{};
  if (!ReadBytes(digits, scrambled)) return Rejection::NotDigits;
  const scores::ResultBlockBytes block = scores::Scramble(scrambled, table);
  // Compared as unsigned 32-bit values, so that a checksum with its top bit set still matches. No
  // field is trusted before this holds.
  if (static_cast<std::uint32_t>(scores::ReadField(block, ResultField::Crc)) != scores::ResultBlockCrc(block))
    return Rejection::Damaged;
  if (scores::ReadField(block, ResultField::Mark) != scores::kResultBlockMark) return Rejection::NotAResult;

  Submission s;
  s.playerNumber = scores::ReadField(block, ResultField::PlayerNumber);
  s.gameType = scores::ReadField(block, ResultField::GameType);
  s.score = scores::ReadField(block, ResultField::Score);
  s.playedSeconds = scores::ReadField(block, ResultField::Seconds);
  s.identityCode = scores::ReadField(block, ResultField::IdentityCode);
  // The digits are kept as they came, since storage writes them as the unique block by which a
  // repeated result is recognised.
  s.digits = digits;
  if (s.gameType < 0 || s.gameType > 3) return Rejection::UnknownGameType;
  if (s.score < 1 || s.score > kHighestScore) return Rejection::ImpossibleScore;
  if (s.identityCode != 1 && s.identityCode != 2) return Rejection::UnknownIdentity;
  if (s.playerNumber < 1) return Rejection::UnknownPlayer;
  if (s.playedSeconds < 0) return Rejection::BeforeTheCup;
  // Allows a player's clock to run up to a day ahead: at cup second 1000000, a result from 1086400
  // passes and one from 1086401 is refused.
  if (s.playedSeconds > CupSeconds(nowUnixMs) + kSlackSeconds) return Rejection::FromTheFuture;
  return s;
}

}  // namespace cup
