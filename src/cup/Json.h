// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

#include "cup/Storage.h"

namespace cup {

// The standings and a player's results for other clients, as compact JSON.
// Times are ISO 8601: "played" on the player's clock (no zone), "received"
// and "joined" in UTC.
QByteArray StandingsJson(int gameType, const std::vector<Standing>& rows);
QByteArray PlayerJson(const Player& player, const std::vector<StoredResult>& results);

}  // namespace cup
