// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreRecord.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

#include "scores/TrimLow.h"

namespace scores {
namespace {

constexpr int kScoreTypeOffset = 0;
constexpr int kScoreOffset = 1;
constexpr int kGameTypeOffset = 3;
constexpr int kDateOffset = 4;
constexpr qint64 kMsecsPerDay = 86400000;

const QDate& DayZero() {
  static const QDate zero(1899, 12, 30);
  return zero;
}

// Longest prefix of at most max bytes that ends on a character boundary:
// a UTF-8 continuation byte (10xxxxxx) never starts the cut-off part.
QByteArray CutUtf8(const QByteArray& utf8, qsizetype max) {
  // The byte at index n is the first one cut off, so the loop steps back while it would split a
  // character. With max 19, 18 ASCII letters followed by a two-byte character make 20 bytes: byte
  // 19 is a continuation byte, n falls to 18 and the whole character goes.
  if (utf8.size() <= max) return utf8;
  qsizetype n = max;
  while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  return utf8.left(n);
}

}  // namespace

ScoreRecord::ScoreRecord() : bytes_(kFixedSize, '\0') {}

void ScoreRecord::Assign(const QByteArray& bytes) {
  // The getters and setters index fixed offsets without checking the length, so they rely on these
  // 32 bytes being there.
  bytes_ = bytes.size() >= kFixedSize ? bytes : QByteArray(kFixedSize, '\0');
}

std::int8_t ScoreRecord::GetScoreType() const { return static_cast<std::int8_t>(bytes_[kScoreTypeOffset]); }
void ScoreRecord::SetScoreType(std::int8_t type) { bytes_[kScoreTypeOffset] = static_cast<char>(type); }

std::int16_t ScoreRecord::GetScore() const {
  return qFromLittleEndian<qint16>(bytes_.constData() + kScoreOffset);
}
void ScoreRecord::SetScore(std::int32_t score) {
  // The low 16 bits are read back as signed: 40000 is stored as 9C40 hex and GetScore returns
  // -25536.
  qToLittleEndian<quint16>(static_cast<quint16>(score & 0xFFFF), bytes_.data() + kScoreOffset);
}

std::int8_t ScoreRecord::GetGameType() const { return static_cast<std::int8_t>(bytes_[kGameTypeOffset]); }
void ScoreRecord::SetGameType(std::int8_t type) { bytes_[kGameTypeOffset] = static_cast<char>(type); }

double ScoreRecord::GetDate() const {
  // The double's bit pattern travels through an integer, which makes the stored byte order
  // independent of the machine; memcpy also copes with the unaligned offset.
  const quint64 bits = qFromLittleEndian<quint64>(bytes_.constData() + kDateOffset);
  double days;
  std::memcpy(&days, &bits, sizeof days);
  return days;
}
void ScoreRecord::SetDate(double days) {
  quint64 bits;
  std::memcpy(&bits, &days, sizeof bits);
  qToLittleEndian<quint64>(bits, bytes_.data() + kDateOffset);
}

QString ScoreRecord::GetName() const {
  return QString::fromUtf8(TrimLow(bytes_.mid(kNameOffset, kNameSize)));
}
void ScoreRecord::SetName(const QString& name) {
  // One byte less than the field, so that byte 31 stays zero.
  const QByteArray cut = CutUtf8(name.toUtf8(), kNameSize - 1);
  char* field = bytes_.data() + kNameOffset;
  // Clearing first keeps the tail of a longer old name from showing behind a shorter new one.
  std::memset(field, 0, kNameSize);
  std::memcpy(field, cut.constData(), static_cast<std::size_t>(cut.size()));
}

QString ScoreRecord::GetInfo() const { return QString::fromUtf8(bytes_.mid(kFixedSize)); }
void ScoreRecord::SetInfo(const QString& info) {
  bytes_.truncate(kFixedSize);
  bytes_ += info.toUtf8();
}

double DateTimeToDays(const QDateTime& when) {
  const QDateTime local = when.toLocalTime();
  // Noon on 1900-01-01 gives 2 + 0.5 = 2.5.
  return static_cast<double>(DayZero().daysTo(local.date())) +
         static_cast<double>(local.time().msecsSinceStartOfDay()) / static_cast<double>(kMsecsPerDay);
}

std::optional<QDateTime> DaysToDateTime(double days) {
  constexpr double kLimit = 2958466.0;  // 10000-01-01
  // This test must come before the cast below, which is undefined for NaN and for values outside
  // qint64.
  if (!std::isfinite(days) || days >= kLimit || days <= -kLimit) return std::nullopt;
  // Whole days toward zero; the fraction is the time of day whatever the
  // sign, so a date before the day count's epoch keeps its time of day.
  qint64 whole = static_cast<qint64>(days);
  qint64 ms = std::llround(std::fabs(days - static_cast<double>(whole)) * static_cast<double>(kMsecsPerDay));
  // Rounding can fill the day: 2.999999999 yields 86400000 ms, which is no valid time of day, so
  // it becomes day 3 at midnight. Negative counts carry away from zero likewise.
  if (ms >= kMsecsPerDay) {
    ms -= kMsecsPerDay;
    whole += days < 0 ? -1 : 1;
  }
  return QDateTime(DayZero().addDays(whole), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace scores
