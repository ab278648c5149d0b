// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Sound.h"

#include "files/Modules.h"
#include "sound/SoundOutput.h"

namespace sound {

SoundPlayer::SoundPlayer(QString folder, QObject* parent) : QObject(parent), folder_(std::move(folder)) {}

SoundPlayer::~SoundPlayer() = default;

// The module, and with it ALSA and the sound server's client libraries, is
// loaded with the first sound: a player who keeps the sound off never maps
// them. A module that cannot be loaded leaves the game silent.
void SoundPlayer::Open() {
  opened_ = true;
  const auto open = reinterpret_cast<OpenSoundOutputFunction>(
      files::ModuleEntry(QStringLiteral("gravok-sound.so"), kOpenSoundOutputSymbol));
  if (open) output_.reset(open(folder_));
}

void SoundPlayer::Play(const QString& fileName, Mode mode) {
  if (!opened_) Open();
  if (output_) output_->Play(fileName, mode == Mode::Interrupt);
}

void SoundPlayer::Stop() {
  if (output_) output_->Stop();
}

}  // namespace sound
