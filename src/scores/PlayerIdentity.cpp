// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/PlayerIdentity.h"

#include "files/IniFile.h"
#include "files/Paths.h"

namespace scores {
namespace {

// Loads and stores the player's tournament identity as two integers in an ini file. Reading and
// writing share these names, so a changed name no longer finds what was saved under the old one.
const QString kSection = QStringLiteral("Tournament");
const QString kNumber = QStringLiteral("PlayerNumber");
const QString kCode = QStringLiteral("IdentityCode");

}  // namespace

std::optional<PlayerIdentity> ReadPlayerIdentity(const QString& iniPath) {
  const files::IniDocument ini = files::IniFile(iniPath).Load();
  const auto number = ini.ReadOptionalInteger(kSection, kNumber);
  const auto code = ini.ReadOptionalInteger(kSection, kCode);
  // One key without the other counts as no identity, rather than one with a zero filled in.
  if (!number || !code) return std::nullopt;
  return PlayerIdentity{*number, *code};
}

std::optional<PlayerIdentity> ReadPlayerIdentity() { return ReadPlayerIdentity(files::SettingsPath()); }

void WritePlayerIdentity(const QString& iniPath, const PlayerIdentity& identity) {
  // Both keys go into one Update, since a reader needs the pair.
  files::IniFile(iniPath).Update([&](files::IniDocument& ini) {
    ini.WriteInteger(kSection, kNumber, identity.PlayerNumber);
    ini.WriteInteger(kSection, kCode, identity.IdentityCode);
  });
}

}  // namespace scores
