// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace scores {

// The player's tournament identity that a published result carries.
struct PlayerIdentity {
  std::int32_t PlayerNumber = 0;  // the player's number in the tournament
  std::int32_t IdentityCode = 0;  // the kind of identity (1 or 2)
};

// Kept in the settings file, section "Tournament", keys "PlayerNumber" and
// "IdentityCode". Without both keys (as integers) there is no identity.
std::optional<PlayerIdentity> ReadPlayerIdentity(const QString& iniPath);
std::optional<PlayerIdentity> ReadPlayerIdentity();  // from the game's settings file
// Throws files::IniWriteError when the file cannot be written.
void WritePlayerIdentity(const QString& iniPath, const PlayerIdentity& identity);

}  // namespace scores
