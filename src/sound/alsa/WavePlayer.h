// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "sound/SoundOutput.h"
#include "sound/alsa/WaveFile.h"

namespace sound {

// Where the player's samples go: the sound card, or a stand-in in tests.
// Used by the playing thread only.
class PcmDevice {
 public:
  virtual ~PcmDevice() = default;
  // Opens the device for this format (reopening it for another); false when
  // there is no such device or it refuses the format.
  virtual bool Open(const WaveFormat& format) = 0;
  // Queues up to `frames` frames, waiting for room; the frames taken, or -1
  // when the device failed (it is then closed).
  virtual long Write(const char* samples, long frames) = 0;
  // How long until what is queued has been heard.
  virtual std::chrono::milliseconds Queued() = 0;
  // Discards what is queued and stops at once.
  virtual void Drop() = 0;
  // Lets what is queued play out (by then little or nothing).
  virtual void Finish() = 0;
  virtual void Close() = 0;
};

// The ALSA device of that name ("default": the desktop's sound server, where
// there is one). ALSA's own messages are silenced: a machine without a sound
// card plays nothing, quietly.
std::unique_ptr<PcmDevice> OpenAlsaDevice(std::string name);

// Plays the wave files of a folder on a thread of its own, one sound at a
// time, so that the game never waits for the sound card. A new sound stops
// the one playing, or with interrupt false is skipped while another plays.
// The device is opened with the first sound and closed again after a few
// seconds of silence; while nothing plays the thread sleeps. When the device
// cannot be opened the sounds are dropped, and it is tried again only after
// kRetryAfter.
class WavePlayer final : public SoundOutput {
 public:
  static constexpr std::chrono::seconds kCloseAfter{3};
  static constexpr std::chrono::seconds kRetryAfter{5};

  WavePlayer(QString folder, std::unique_ptr<PcmDevice> device);
  ~WavePlayer() override;  // stops the sound playing and ends the thread

  void Play(const QString& fileName, bool interrupt) override;
  void Stop() override;

  // From a sound's acceptance until it has been heard, dropped or stopped.
  bool Playing() const;
  // Waits until nothing plays; false if that takes longer than timeout.
  bool WaitUntilSilent(std::chrono::milliseconds timeout) const;

 private:
  std::shared_ptr<const Wave> Load(const QString& fileName);
  void Run();
  void PlayOne(const Wave& wave, std::uint64_t request);
  bool Superseded(std::uint64_t request) const;  // caller holds mutex_

  const QString folder_;
  QHash<QString, std::shared_ptr<const Wave>> waves_;  // read once each; null when unplayable

  const std::unique_ptr<PcmDevice> device_;  // the thread's alone
  bool deviceOpen_ = false;
  std::chrono::steady_clock::time_point failedAt_;
  bool failed_ = false;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::shared_ptr<const Wave> next_;  // the sound asked for, not yet started
  std::uint64_t request_ = 0;         // counts Play and Stop: a newer one ends the sound playing
  bool playing_ = false;
  bool busy_ = false;  // the thread has taken a sound and not yet finished with it
  bool quit_ = false;
  std::thread thread_;  // last: started once everything above exists
};

}  // namespace sound
