// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <vector>

#include "cup/SqlDialect.h"

namespace cup {

// The statements that bring the schema from version i to i + 1, at index i.
// {ID} stands for the dialect's self-numbered key column.
std::vector<QStringList> SchemaSteps(const SqlDialect& dialect);

// Recomputes what is kept from the results (each player's bests, the score
// counts, the totals) from the shown results of shown players.
QStringList DerivedRebuild();

// The band of 128 scores a score counts in.
inline constexpr int kScoreBand = 128;

}  // namespace cup
