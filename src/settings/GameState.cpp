// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameState.h"

#include "files/IniFile.h"
#include "files/Paths.h"

namespace {

const QString kCommon = QStringLiteral("Common");

// Each game type keeps its own play mode, size, speed, preview and diagonal setting, type 2 under
// "GameType2" for example; sound and drop mode are shared by all types in the common section.
QString TypeSection(std::int32_t type) { return QStringLiteral("GameType%1").arg(type); }

// Blanks and control characters only count as "no path".
bool IsBlankPath(const QString& path) {
  // An empty path never enters the loop and so counts as blank, which is how a default-constructed
  // GameState comes to read no file.
  for (const QChar c : path)
    if (c.unicode() > 32) return false;
  return true;
}

bool IsHexGrid(std::int32_t type) { return type == GameState::HexGravok || type == GameState::HexQuinzo; }

// Indexed by the size and speed codes.
const char* const kSizeNames[] = {"Small", "Standard", "Large"};
const char* const kSpeedNames[] = {"Full manual",  "Slow",   "Medium",    "Fast",
                                   "Accelerating", "Random", "Tournament"};

template <std::size_t N>
QString NameOf(const char* const (&names)[N], std::int32_t code) {
  // N comes from the table itself, so the range follows its length: speed code 6 gives
  // "Tournament", while 7 and -1 give an empty string.
  return code >= 0 && static_cast<std::size_t>(code) < N ? QString::fromLatin1(names[code]) : QString();
}

}  // namespace

GameState::GameState(const QString& path) { Load(path); }

QString GameState::SizeName(std::int32_t size) { return NameOf(kSizeNames, size); }
QString GameState::SpeedName(std::int32_t speed) { return NameOf(kSpeedNames, speed); }

QString GameState::DefaultPath() { return files::SettingsPath(); }

void GameState::Load(const QString& path) {
  // Only IniPath changes here; the other fields keep the values they had, which are the zeroes of
  // the header when the constructor calls.
  if (IsBlankPath(path)) {
    IniPath = DefaultPath();
    return;
  }
  IniPath = path;
  const files::IniDocument ini = files::IniFile(path).Load();
  GameType = ini.ReadInteger(kCommon, QStringLiteral("GameType"), 0);
  SoundOn = ini.ReadBool(kCommon, QStringLiteral("SoundOn"), true);
  DropDown = ini.ReadBool(kCommon, QStringLiteral("DropDown"), false);

  // The normalised type picks the section, while GameType keeps the raw number: a stored 9 reads
  // the settings of type 0.
  const std::int32_t n = GetGameType();
  const QString section = TypeSection(n);
  Tournament = ini.ReadBool(section, QStringLiteral("Tournament"), true);
  Size = ini.ReadInteger(section, QStringLiteral("Size"), Standard);
  Speed = ini.ReadInteger(section, QStringLiteral("Speed"), TournamentSpeed);
  ShowNext = ini.ReadBool(section, QStringLiteral("ShowNext"), false);
  Diagonal = ini.ReadBool(section, QStringLiteral("Diagonal"), IsHexGrid(n));
}

void GameState::Save(const QString& path) const {
  // One atomic write for the whole record: a failure leaves the file as it
  // was rather than half of the settings saved.
  files::IniFile(path).Update([this](files::IniDocument& ini) {
    // The accessors supply what is written, so saving in tournament mode replaces this type's
    // stored size, speed, preview and diagonal choices with the tournament values. Sections of
    // other types stay untouched.
    ini.WriteInteger(kCommon, QStringLiteral("GameType"), GetGameType());
    ini.WriteBool(kCommon, QStringLiteral("DropDown"), DropDown);
    ini.WriteBool(kCommon, QStringLiteral("SoundOn"), SoundOn);
    const QString section = TypeSection(GetGameType());
    ini.WriteBool(section, QStringLiteral("Tournament"), Tournament);
    ini.WriteInteger(section, QStringLiteral("Size"), GetSize());
    ini.WriteInteger(section, QStringLiteral("Speed"), GetSpeed());
    ini.WriteBool(section, QStringLiteral("ShowNext"), GetShowNext());
    ini.WriteBool(section, QStringLiteral("Diagonal"), GetDiagonal());
  });
}

void GameState::SetGameType(std::int32_t type) {
  if (type == GetGameType()) return;
  GameType = type;
  // The type must be in the file before Load, which reads it back from there and would otherwise
  // restore the old one. Load also replaces every other loaded setting, so changes not yet saved
  // are lost.
  files::IniFile(IniPath).WriteInteger(kCommon, QStringLiteral("GameType"), GetGameType());
  Load(IniPath);
}

// IniPath and SpeedShift are not copied; the target keeps its own.
void GameState::AssignEffective(const GameState& source) {
  GameType = source.GetGameType();
  Tournament = source.Tournament;
  Size = source.GetSize();
  Speed = source.GetSpeed();
  Diagonal = source.GetDiagonal();
  DropDown = source.DropDown;
  ShowNext = source.GetShowNext();
  SoundOn = source.SoundOn;
}

std::int32_t GameState::GetGameType() const {
  return GameType >= HexGravok && GameType <= ClassicQuinzo ? GameType : HexGravok;
}

std::int32_t GameState::GetSize() const {
  if (Tournament) return Standard;
  return Size >= Small && Size <= Large ? Size : Standard;
}

std::int32_t GameState::GetSpeed() const {
  // The flag outranks the stored speed, which stays in Speed and counts again once Tournament is
  // cleared.
  if (Tournament) return TournamentSpeed;
  return Speed >= FullManual && Speed <= TournamentSpeed ? Speed : TournamentSpeed;
}

bool GameState::GetShowNext() const { return Tournament ? false : ShowNext; }

bool GameState::GetDiagonal() const { return Tournament ? IsHexGrid(GetGameType()) : Diagonal; }

std::int32_t GameState::GetSpeedShift() const {
  // The stored shift is hidden, not erased: a shift of 2 reads as 0 under Full manual and as 2
  // again back at Slow, unless SetSpeedShift was called meanwhile, which stores 0 there.
  if (Tournament || GetSpeed() == FullManual) return 0;
  return SpeedShift;
}

void GameState::SetSpeedShift(std::int32_t steps) {
  SpeedShift = Tournament || GetSpeed() == FullManual ? 0 : steps;
}
