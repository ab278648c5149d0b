// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Json.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include "cup/Html.h"

namespace cup {
namespace {

// Builds the JSON answers from rows handed in by the caller. Both builders collect one object for
// each row in an array, in the order given, and wrap it in an object whose other fields describe
// the game type or the player; with no rows the array is empty. Names go in as they are, because
// QJsonDocument does the JSON escaping; running them through the HTML Escape would change them for
// other clients.
QString PlayedIso(std::int32_t seconds) {
  // The format is spelled out because Qt::ISODate would add a Z for UTC to a time whose zone is
  // unknown; 86400 gives 1989-12-09T00:00:00.
  return QDateTime(QDate(1989, 12, 8), QTime(0, 0), QTimeZone::utc())
      .addSecs(seconds)
      .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Qt::ISODate ends a UTC time with Z and leaves out the milliseconds.
QString UtcIso(std::int64_t unixMs) {
  return QDateTime::fromMSecsSinceEpoch(unixMs, QTimeZone::utc()).toString(Qt::ISODate);
}

}  // namespace

QByteArray StandingsJson(int gameType, const std::vector<Standing>& rows) {
  QJsonArray list;
  for (const Standing& s : rows) {
    list.append(QJsonObject{{QStringLiteral("rank"), s.rank},
                            {QStringLiteral("player"), s.player},
                            {QStringLiteral("name"), s.name},
                            {QStringLiteral("score"), s.score},
                            {QStringLiteral("played"), PlayedIso(s.playedSeconds)}});
  }
  // QJsonObject keeps its keys sorted, so the order written here is not the order sent.
  const QJsonObject doc{{QStringLiteral("gameType"), gameType},
                        {QStringLiteral("gameTypeName"), GameTypeName(gameType)},
                        {QStringLiteral("standings"), list}};
  return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

QByteArray PlayerJson(const Player& player, const std::vector<StoredResult>& results) {
  QJsonArray list;
  for (const StoredResult& r : results) {
    list.append(QJsonObject{{QStringLiteral("gameType"), r.gameType},
                            {QStringLiteral("score"), r.score},
                            {QStringLiteral("played"), PlayedIso(r.playedSeconds)},
                            {QStringLiteral("received"), UtcIso(r.receivedUnixMs)}});
  }
  const QJsonObject doc{{QStringLiteral("player"), player.number},
                        {QStringLiteral("name"), player.name},
                        {QStringLiteral("joined"), UtcIso(player.joinedUnixMs)},
                        {QStringLiteral("results"), list}};
  return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

}  // namespace cup
