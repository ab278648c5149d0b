// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gravok-sound module's entry point: the game's wave files played through
// ALSA's default device.
#include <QtGlobal>

#include "sound/SoundOutput.h"
#include "sound/alsa/WavePlayer.h"

extern "C" Q_DECL_EXPORT sound::SoundOutput* GravokOpenSoundOutput(const QString& folder) {
  return new sound::WavePlayer(folder, sound::OpenAlsaDevice("default"));
}
