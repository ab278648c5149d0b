// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The player's game settings as plain values, kept in the settings file.
//
// Fields hold what was read or set ("raw" values, never validated); readers
// go through the Get... accessors, which normalise them and apply the rules
// of tournament play. Save writes the effective values.
class GameState {
 public:
  // Game type, well size and speed codes.
  enum GameTypeCode : std::int32_t { HexGravok = 0, HexQuinzo = 1, ClassicGravok = 2, ClassicQuinzo = 3 };
  enum SizeCode : std::int32_t { Small = 0, Standard = 1, Large = 2 };
  enum SpeedCode : std::int32_t {
    FullManual = 0,
    Slow = 1,
    Medium = 2,
    Fast = 3,
    Accelerating = 4,
    Random = 5,
    TournamentSpeed = 6
  };

  // Zeroes every field, then loads from path (a blank path reads nothing and
  // points IniPath at the default file beside the executable).
  explicit GameState(const QString& path = QString());

  std::int32_t GameType = 0;
  bool Tournament = false;
  std::int32_t Size = 0;
  std::int32_t Speed = 0;
  bool ShowNext = false;
  bool Diagonal = false;
  bool DropDown = false;
  bool SoundOn = false;
  QString IniPath;

  void Load(const QString& path);
  // Throws files::IniWriteError ("Unable to write to <path>") when the
  // file cannot be written.
  void Save(const QString& path) const;
  void SetGameType(std::int32_t type);
  void AssignEffective(const GameState& source);

  std::int32_t GetGameType() const;
  std::int32_t GetSize() const;
  std::int32_t GetSpeed() const;
  bool GetShowNext() const;
  bool GetDiagonal() const;
  std::int32_t GetSpeedShift() const;
  void SetSpeedShift(std::int32_t steps);

  // The names of the well sizes ("Small", "Standard", "Large") and of the
  // speeds ("Full manual" to "Tournament"), as the options dialog lists them
  // and the score table describes a training game; empty for a code out of
  // range.
  static QString SizeName(std::int32_t size);
  static QString SpeedName(std::int32_t speed);

  // The settings file beside the executable (or in the user's data folder
  // when that folder is not writable).
  static QString DefaultPath();

 private:
  std::int32_t SpeedShift = 0;
};
