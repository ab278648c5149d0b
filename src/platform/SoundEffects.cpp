// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gravok-sound module: the game's short wave files played with Qt
// Multimedia, one at a time.
#include <QAudioDevice>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include "platform/SoundOutput.h"

namespace platform {
namespace {

class SoundEffects final : public SoundOutput {
 public:
  explicit SoundEffects(QString folder) : folder_(std::move(folder)) {
    haveOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &owner_,
                     [this] { haveOutput_ = !QMediaDevices::audioOutputs().isEmpty(); });
  }

  void Play(const QString& fileName, bool interrupt) override {
    if (!haveOutput_) return;
    if (!interrupt && current_ && current_->isPlaying()) return;
    QSoundEffect* effect = Effect(fileName);
    if (!effect) return;
    if (current_ && current_ != effect) current_->stop();
    current_ = effect;
    effect->play();
  }

  void Stop() override {
    if (current_) current_->stop();
  }

 private:
  // Each file is read once, when it first plays; a missing file is
  // remembered as null.
  QSoundEffect* Effect(const QString& fileName) {
    if (auto it = effects_.constFind(fileName); it != effects_.constEnd()) return *it;
    QSoundEffect* effect = nullptr;
    const QString path = folder_ + fileName;
    if (QFileInfo::exists(path)) {
      effect = new QSoundEffect(&owner_);
      effect->setSource(QUrl::fromLocalFile(path));
    }
    effects_.insert(fileName, effect);
    return effect;
  }

  QString folder_;
  QObject owner_;  // parent of the effects and of the device watch's connection
  QMediaDevices devices_;
  QHash<QString, QSoundEffect*> effects_;
  QSoundEffect* current_ = nullptr;
  bool haveOutput_ = false;
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundOutput* GravokOpenSoundOutput(const QString& folder) {
  return new platform::SoundEffects(folder);
}
