// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <variant>

#include "scores/ResultBlock.h"

namespace cup {

// A published result that passed every check the block alone allows.
struct Submission {
  std::int32_t playerNumber = 0;
  std::int32_t gameType = 0;
  std::int32_t score = 0;
  std::int32_t playedSeconds = 0;  // since 1989-12-08 00:00, the player's clock
  std::int32_t identityCode = 0;
  QByteArray digits;  // the 84 digits as received: one stored result each
};

// Why an address is refused. The storage adds UnknownPlayer.
enum class Rejection {
  NotDigits,
  Damaged,
  NotAResult,
  UnknownGameType,
  ImpossibleScore,
  UnknownIdentity,
  FromTheFuture,
  BeforeTheCup,
  UnknownPlayer,
};

// The sentence the player reads on the refusal page.
QString Explain(Rejection reason);

// Seconds between 1989-12-08 00:00 and the given moment since the Unix epoch,
// the clock of the time field.
std::int64_t CupSeconds(std::int64_t unixMilliseconds);

// Reads the "res" value: 84 digits, three per byte (000 to 255),
// unscrambled with the table and checked field by field. nowUnixMs is the
// server's clock; a result may lie up to one day ahead of it, since the
// player's clock is local time in any zone.
std::variant<Submission, Rejection> DecodeSubmission(const QByteArray& digits,
                                                     const scores::ScrambleTable& table,
                                                     std::int64_t nowUnixMs);

}  // namespace cup
