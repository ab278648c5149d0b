// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/PlayerIdentity.h"
#include "scores/ScoreRecord.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace scores {

using ScrambleTable = std::array<std::uint8_t, 28>;
using ResultBlockBytes = std::array<std::uint8_t, 28>;

// Field 7 of every block.
inline constexpr std::int32_t kResultBlockMark = 12;

// The seven little-endian signed 32-bit fields of a block, in their order.
enum class ResultField { PlayerNumber = 1, GameType, Score, Seconds, IdentityCode, Crc, Mark };
std::int32_t ReadField(const ResultBlockBytes& block, ResultField field);
// What field 6 must hold: the CRC-32 of fields 1 to 5 followed by field 7.
std::uint32_t ResultBlockCrc(const ResultBlockBytes& block);
// Exclusive or with the table, byte by byte; its own inverse, so it both
// scrambles and unscrambles.
ResultBlockBytes Scramble(const ResultBlockBytes& block, const ScrambleTable& table);

// The build's table shared with the tournament server, and the server's base
// address (scheme, host, closing slash).
const ScrambleTable& BuildScrambleTable();
QString BuildServerUrl();

// The record's time as the server counts it: whole seconds since
// 1989-12-08 00:00, rounded through single precision (so to a multiple of
// 32 s from mid-1998, 64 s from late 2006, 128 s from late 2023). Nothing
// when the result does not fit the 32-bit field (a date past 2057 or a
// damaged one).
std::optional<std::int32_t> PublishedSeconds(double days);

// The 28-byte result block before scrambling: player number, game type,
// score, time, identity code, CRC-32 of the other fields (field 7 after
// fields 1 to 5), and 12; each a little-endian 32-bit number. Nothing when
// the record has nothing to publish (a score of 0, or no time, above).
std::optional<ResultBlockBytes> ResultBlock(const ScoreRecord& record, const PlayerIdentity& identity);

// baseUrl + "cgi-bin/selvanor.pl?res=" + the scrambled block as 84 digits
// (three per byte). Empty when there is nothing to publish.
QString ResultAddress(const ScoreRecord& record, const PlayerIdentity& identity, const ScrambleTable& table,
                      const QString& baseUrl);
// The same with the build's table and server.
QString ResultAddress(const ScoreRecord& record, const PlayerIdentity& identity);

}  // namespace scores
