// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreFile.h"

#include "files/AtomicWrite.h"
#include "files/ErrorLog.h"
#include "scores/Crc32.h"
#include "scores/ScoreRecord.h"
#include "scores/ScrambleStream.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <exception>
#include <memory>

namespace scores {
namespace {

constexpr char kCR = '\r';
// No record the game writes comes near this; a longer run of bytes without a
// terminator is damage, and is not kept in memory while it is skipped.
constexpr qsizetype kMaxStoredRecord = 1 << 20;
constexpr qint64 kReadChunk = qint64{64} * 1024;

// Checks a complete stored record (bytes before the terminator) and files
// it in its list.
void Keep(const QByteArray& stored, ScoreLists& lists) {
  if (stored.size() < 4) return;
  const QByteArray data = stored.left(stored.size() - 4);
  const quint32 crc = qFromLittleEndian<quint32>(stored.constData() + data.size());
  if (crc != ComputeCrc32(data)) return;
  const ScoreRecord record(data);
  const int gameType = record.GetGameType();
  if (gameType < 0 || gameType > 3) return;
  if (record.GetScore() <= 0) return;
  if (record.GetScoreType() < TrainingGame || record.GetScoreType() > UnpublishedResult) return;
  lists[static_cast<std::size_t>(gameType)].append(data);
}

bool WriteScoresAt(QIODevice& out, const ScoreLists& lists, int& type, qsizetype& index) {
  ScrambleStream stream;
  QByteArray stored;
  for (type = 0; type < 4; ++type) {
    const ScoreList& list = lists[static_cast<std::size_t>(type)];
    for (index = 0; index < list.size(); ++index) {
      QByteArray plain = list[index];
      char crc[4];
      qToLittleEndian<quint32>(ComputeCrc32(plain), crc);
      plain.append(crc, 4);
      stored.clear();
      stored.reserve(plain.size() + 8);
      for (const char c : plain) {
        if (c == kCR) stored += static_cast<char>(kCR ^ stream.Next());
        stored += static_cast<char>(c ^ stream.Next());
      }
      stored += static_cast<char>(kCR ^ stream.Next());
      if (out.write(stored) != stored.size()) return false;
    }
  }
  return true;
}

}  // namespace

bool ReadScores(QIODevice& in, ScoreLists& lists) {
  for (ScoreList& list : lists) list.clear();
  ScrambleStream stream;
  QByteArray record;
  bool oversize = false;
  const auto append = [&](char c) {
    if (oversize) return;
    if (record.size() >= kMaxStoredRecord) {
      oversize = true;
      record.clear();
      return;
    }
    record += c;
  };
  bool afterCR = false;  // a CR was read; the next byte decides what it was
  QByteArray chunk(kReadChunk, Qt::Uninitialized);
  for (;;) {
    // A read error is not the end of the file: the rest of the table is
    // still there, only unreadable now.
    const qint64 got = in.read(chunk.data(), kReadChunk);
    if (got < 0) return false;
    if (got == 0) break;
    for (const char scrambled : QByteArrayView(chunk.constData(), got)) {
      const char c = static_cast<char>(scrambled ^ stream.Next());
      if (afterCR) {
        afterCR = false;
        if (c == kCR) {  // a doubled CR is one CR of the record
          append(kCR);
          continue;
        }
        if (!oversize) Keep(record, lists);
        record.clear();
        oversize = false;
      } else if (c == kCR) {
        afterCR = true;
        continue;
      }
      append(c);
    }
  }
  // A CR as the very last byte ends the last record; bytes after the last
  // terminator are a truncated record and are ignored.
  if (afterCR && !oversize) Keep(record, lists);
  return true;
}

bool WriteScores(QIODevice& out, const ScoreLists& lists) {
  int type = 0;
  qsizetype index = 0;
  return WriteScoresAt(out, lists, type, index);
}

LoadStatus LoadFromFile(const QString& path, ScoreLists& lists, const ScoreFileOpener& open) {
  const auto fault = [&](const QString& what) {
    files::LogError(QStringLiteral("scores::LoadFromFile"), what);
    return LoadStatus::Failed;
  };
  try {
    for (ScoreList& list : lists) list.clear();
    const std::unique_ptr<QIODevice> file = open ? open(path) : std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
      // Only a file that is not there is an empty table; one that cannot be
      // opened (no read permission, a folder in its place) holds records.
      if (!QFileInfo::exists(path)) return LoadStatus::Missing;
      return fault(QStringLiteral("cannot open %1: %2").arg(path, file->errorString()));
    }
    if (!ReadScores(*file, lists))
      return fault(QStringLiteral("cannot read %1: %2").arg(path, file->errorString()));
    return LoadStatus::Loaded;
  } catch (const std::exception& e) {
    return fault(QString::fromLocal8Bit(e.what()));
  }
}

SaveStatus SaveToFile(const QString& path, const ScoreLists& lists, const PlayerMessages& tell) {
  QByteArray bytes;
  int type = 0;
  qsizetype index = 0;
  try {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteScoresAt(buffer, lists, type, index);
  } catch (const std::exception& e) {
    files::LogError(QStringLiteral("scores::SaveToFile %1:%2").arg(type).arg(index),
                    QString::fromLocal8Bit(e.what()));
    return SaveStatus::Error;
  }
  switch (files::WriteFileAtomically(path, bytes)) {
    case files::WriteResult::Written: return SaveStatus::Saved;
    case files::WriteResult::NotOpened: return SaveStatus::NotOpened;
    case files::WriteResult::WriteFailed: break;
  }
  if (tell) tell(QStringLiteral("Cannot save file!"));
  return SaveStatus::WriteFailed;
}

}  // namespace scores
