#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;
class QMediaDevices;

namespace platform {

// Plays the game's short wave files, one at a time, like the system's
// simple sound call: a new sound stops the one that is playing, unless it
// is asked not to interrupt (then it is skipped while another plays).
// Without an audio output nothing is played, silently and at once.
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
  void WatchOutputs();
  QSoundEffect* Effect(const QString& fileName);

  QString folder_;
  QHash<QString, QSoundEffect*> effects_;  // children of this object
  QSoundEffect* current_ = nullptr;
  QMediaDevices* devices_ = nullptr;
  bool haveOutput_ = false;
  bool checked_ = false;
};

}  // namespace platform
