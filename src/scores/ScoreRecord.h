// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace scores {

// Score types of a record.
enum ScoreType : std::int8_t { TrainingGame = 0, PublishedResult = 1, UnpublishedResult = 2 };

// One saved game as the byte string that is both its in-memory form and its
// form in the score file (little-endian):
//   0  score type (int8)      1  score (int16)      3  game type (int8)
//   4  date (double, days since 1899-12-30 local time, fraction = time of day)
//   12 name, 20 bytes of UTF-8 padded with zero bytes, byte 31 always 0
//   32 info text (UTF-8, no terminator) up to the end
// The string is never shorter than 32 bytes.
class ScoreRecord {
 public:
  static constexpr int kFixedSize = 32;
  static constexpr int kNameOffset = 12;
  static constexpr int kNameSize = 20;  // of which at most 19 hold the name

  ScoreRecord();  // 32 zero bytes
  explicit ScoreRecord(const QByteArray& bytes) { Assign(bytes); }

  // Takes the whole string when it holds at least 32 bytes; a shorter one
  // leaves 32 zero bytes.
  void Assign(const QByteArray& bytes);
  const QByteArray& Bytes() const { return bytes_; }

  std::int8_t GetScoreType() const;
  void SetScoreType(std::int8_t type);
  std::int16_t GetScore() const;
  void SetScore(std::int32_t score);  // keeps the low 16 bits
  std::int8_t GetGameType() const;
  void SetGameType(std::int8_t type);
  double GetDate() const;
  void SetDate(double days);
  // The name without leading and trailing bytes of code 32 or less.
  QString GetName() const;
  // Stores the name's UTF-8, cut to 19 bytes at a character boundary.
  void SetName(const QString& name);
  QString GetInfo() const;
  void SetInfo(const QString& info);

 private:
  QByteArray bytes_;
};

// Local date and time <-> the record's day count.
double DateTimeToDays(const QDateTime& when);
// Nothing for a day count that is no date (not finite, or beyond the year
// 9999 either way): a damaged record must not stop a listing.
std::optional<QDateTime> DaysToDateTime(double days);

}  // namespace scores
