#include "platform/Sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

SoundPlayer::SoundPlayer(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {}

SoundPlayer::~SoundPlayer() = default;

// The multimedia back end is loaded on the first sound, not at start-up:
// a player who keeps the sound off never pays for it.
void SoundPlayer::WatchOutputs() {
  checked_ = true;
  devices_ = new QMediaDevices(this);
  haveOutput_ = !QMediaDevices::audioOutputs().isEmpty();
  connect(devices_, &QMediaDevices::audioOutputsChanged, this,
          [this] { haveOutput_ = !QMediaDevices::audioOutputs().isEmpty(); });
}

QSoundEffect* SoundPlayer::Effect(const QString& fileName) {
  if (auto it = effects_.constFind(fileName); it != effects_.constEnd()) return *it;
  QSoundEffect* effect = nullptr;
  const QString path = folder_ + fileName;
  if (QFileInfo::exists(path)) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  effects_.insert(fileName, effect);  // a missing file is remembered as null
  return effect;
}

void SoundPlayer::Play(const QString& fileName, Mode mode) {
  if (!checked_) WatchOutputs();
  if (!haveOutput_) return;
  if (mode == Mode::DoNotInterrupt && current_ && current_->isPlaying()) return;
  QSoundEffect* effect = Effect(fileName);
  if (!effect) return;
  if (current_ && current_ != effect) current_->stop();
  current_ = effect;
  effect->play();
}

void SoundPlayer::Stop() {
  if (current_) current_->stop();
}

}  // namespace platform
