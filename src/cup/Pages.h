// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "cup/Storage.h"
#include "cup/Submission.h"

namespace cup {

// What the home page shows.
struct HomeData {
  std::array<std::vector<Standing>, 4> standings;  // by game type
  std::vector<StoredResult> recent;
  Totals totals;
};

// Each page whole, as UTF-8 HTML. Everything a player typed is escaped.
QByteArray HomePage(const HomeData& data);
QByteArray JoinPage(const QString& typedName = QString(), const QString& problem = QString());
QByteArray JoinedPage(const Player& player);
// The short page sent with a redirect, for a client that does not follow it.
QByteArray SeeOtherPage(const QString& address);
QByteArray PlayerPage(const Player& player, const std::vector<StoredResult>& results);
QByteArray ResultPage(const Player& player, const Submission& result, int rank, bool alreadyRecorded);
// A result's address opened from another site's page: nothing stored, and a
// button to record it from here when digits may be one.
QByteArray ResultFromAnotherSitePage(const QByteArray& digits);
QByteArray RefusalPage(const QString& heading, const QString& explanation);

}  // namespace cup
