// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace sound {

class SoundOutput;

// Plays the game's short wave files, one at a time: a new sound stops the
// one that is playing, unless it is asked not to interrupt (then it is
// skipped while another plays). Without an audio output, or without the
// sound module, nothing is played, silently and at once.
class SoundPlayer : public QObject {
 public:
  enum class Mode {
    Interrupt,       // stops a playing sound, then plays
    DoNotInterrupt,  // skipped while another sound plays
  };

  // folder holds the wave files; a missing folder or file plays nothing.
  explicit SoundPlayer(QString folder, QObject* parent = nullptr);
  ~SoundPlayer() override;

  void Play(const QString& fileName, Mode mode);
  void Stop();

 private:
  void Open();

  QString folder_;
  std::unique_ptr<SoundOutput> output_;  // null until opened, or without the module
  bool opened_ = false;
};

}  // namespace sound
