// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sound {

// What plays the sounds, behind SoundPlayer. It lives in a module of its own
// (gravok-sound), loaded with the first sound, so that the sound
// libraries are mapped only into a game that plays sound.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a wave file of the folder given at creation; with interrupt false
  // it is skipped while another sound plays. Without an audio output, or
  // without the file, nothing is played.
  virtual void Play(const QString& fileName, bool interrupt) = 0;
  virtual void Stop() = 0;
};

// The module's one entry point: a new output for the wave files of folder
// (ending with '/'), owned by the caller.
using OpenSoundOutputFunction = SoundOutput* (*)(const QString& folder);
inline constexpr char kOpenSoundOutputSymbol[] = "GravokOpenSoundOutput";

}  // namespace sound
