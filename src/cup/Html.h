// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace cup {

// Text made safe to place in HTML, in element content and in quoted
// attribute values alike.
QString Escape(QStringView text);

// A whole page in the cup's look: honey and hexagons, no script, fit for a
// phone and a desktop. title is plain text; body is HTML.
QByteArray Page(const QString& title, const QString& body);

QString GameTypeName(int gameType);
// A result's time (seconds since 1989-12-08 00:00 on the player's clock),
// "yyyy-MM-dd HH:mm" of no zone, since the game sends none: what shows it
// says whose clock it is. (Plain text: it fills a column of every row of
// the standings.)
QString PlayedText(std::int32_t playedSeconds);
// A moment of the server's clock (Unix milliseconds), as HTML: a <time>
// in UTC that says so.
QString ServerTime(std::int64_t unixMs);

}  // namespace cup
