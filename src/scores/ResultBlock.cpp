// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ResultBlock.h"

#include "scores/BuildSettings.h"
#include "scores/Crc32.h"

#include <QtEndian>
#include <cmath>

namespace scores {
namespace {

// Turns a score record and a player's identity into the web address that publishes the result.
// ResultBlock packs seven little-endian fields into 28 bytes, with the checksum put in last
// because it covers the other six. Scramble combines the block with a table, and ResultAddress
// writes it out as digits. A record that cannot be published gives no block and an empty address.
constexpr double kEpochDays = 32850.0;  // 1989-12-08

// Fields are numbered from 1, four bytes each.
constexpr std::ptrdiff_t OffsetOf(ResultField field) { return 4 * (static_cast<std::ptrdiff_t>(field) - 1); }

void Put(ResultBlockBytes& block, ResultField field, std::int32_t value) {
  qToLittleEndian<qint32>(value, block.data() + OffsetOf(field));
}

}  // namespace

std::int32_t ReadField(const ResultBlockBytes& block, ResultField field) {
  return qFromLittleEndian<qint32>(block.data() + OffsetOf(field));
}

// Leaves out the checksum's own bytes, 20 to 23, and joins the 20 before them to the 4 after, so
// the value is the same whether or not the field is filled in.
std::uint32_t ResultBlockCrc(const ResultBlockBytes& block) {
  std::array<std::uint8_t, 24> guarded{};
  std::copy(block.begin(), block.begin() + 20, guarded.begin());
  std::copy(block.begin() + 24, block.end(), guarded.begin() + 20);
  return ComputeCrc32(guarded.data(), guarded.size());
}

// An exclusive or, so the same table applied a second time gives the block back.
ResultBlockBytes Scramble(const ResultBlockBytes& block, const ScrambleTable& table) {
  ResultBlockBytes out{};
  for (std::size_t i = 0; i < block.size(); ++i) out[i] = block[i] ^ table[i];
  return out;
}

const ScrambleTable& BuildScrambleTable() { return build::kScrambleTable; }

QString BuildServerUrl() { return QString::fromUtf8(build::kServerUrl); }

std::optional<std::int32_t> PublishedSeconds(double days) {
  // Whole seconds, rounded down: day 32851.5 gives 129600.
  const double seconds = std::floor((days - kEpochDays) * 24 * 60 * 60);
  if (!std::isfinite(seconds) || std::fabs(seconds) > 4.0e9) return std::nullopt;
  // The server expects the whole seconds as they come out of a float.
  const float rounded = static_cast<float>(seconds);
  // Tested after the rounding, which can push a value out of range: 2147483647 becomes 2147483648
  // as a float.
  if (rounded >= 2147483648.0f || rounded < -2147483648.0f) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::optional<ResultBlockBytes> ResultBlock(const ScoreRecord& record, const PlayerIdentity& identity) {
  const auto seconds = PublishedSeconds(record.GetDate());
  if (record.GetScore() == 0 || !seconds) return std::nullopt;
  ResultBlockBytes block{};
  Put(block, ResultField::PlayerNumber, identity.PlayerNumber);
  Put(block, ResultField::GameType, record.GetGameType());
  Put(block, ResultField::Score, record.GetScore());
  Put(block, ResultField::Seconds, *seconds);
  Put(block, ResultField::IdentityCode, identity.IdentityCode);
  Put(block, ResultField::Mark, kResultBlockMark);
  Put(block, ResultField::Crc, static_cast<std::int32_t>(ResultBlockCrc(block)));
  return block;
}

QString ResultAddress(const ScoreRecord& record, const PlayerIdentity& identity, const ScrambleTable& table,
                      const QString& baseUrl) {
  const auto block = ResultBlock(record, identity);
  if (!block) return QString();
  QString digits;
  digits.reserve(84);
  // Each byte takes exactly three digits, 7 as "007", so the 84 digits can be split again without
  // separators.
  for (const std::uint8_t byte : Scramble(*block, table))
    digits += QStringLiteral("%1").arg(byte, 3, 10, QLatin1Char('0'));
  return baseUrl + QStringLiteral("cgi-bin/selvanor.pl?res=") + digits;
}

QString ResultAddress(const ScoreRecord& record, const PlayerIdentity& identity) {
  return ResultAddress(record, identity, BuildScrambleTable(), BuildServerUrl());
}

}  // namespace scores
