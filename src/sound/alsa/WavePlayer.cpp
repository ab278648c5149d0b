// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/alsa/WavePlayer.h"

#include <QFile>
#include <algorithm>

namespace sound {
namespace {

// The game's sounds are a few seconds long at most; anything much larger is
// not one of them.
constexpr qint64 kLargestFile = 16 << 20;

}  // namespace

WavePlayer::WavePlayer(QString folder, std::unique_ptr<PcmDevice> device)
    : folder_(std::move(folder)), device_(std::move(device)) {
  thread_ = std::thread(&WavePlayer::Run, this);
}

WavePlayer::~WavePlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void WavePlayer::Play(const QString& fileName, bool interrupt) {
  std::shared_ptr<const Wave> wave = Load(fileName);
  if (!wave) return;
  {
    std::lock_guard lock(mutex_);
    if (!interrupt && playing_) return;
    next_ = std::move(wave);
    ++request_;
    playing_ = true;
  }
  changed_.notify_all();
}

void WavePlayer::Stop() {
  {
    std::lock_guard lock(mutex_);
    next_.reset();
    ++request_;
    if (!busy_) playing_ = false;
  }
  changed_.notify_all();
}

bool WavePlayer::Playing() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

bool WavePlayer::WaitUntilSilent(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return !playing_; });
}

// Each file is read once, when it first plays; one that is missing or not a
// playable wave is remembered as null.
std::shared_ptr<const Wave> WavePlayer::Load(const QString& fileName) {
  if (auto it = waves_.constFind(fileName); it != waves_.constEnd()) return *it;
  std::shared_ptr<const Wave> wave;
  QFile file(folder_ + fileName);
  if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestFile) {
    if (std::optional<Wave> parsed = ParseWave(file.readAll()); parsed && parsed->Frames() > 0)
      wave = std::make_shared<const Wave>(std::move(*parsed));
  }
  waves_.insert(fileName, wave);
  return wave;
}

bool WavePlayer::Superseded(std::uint64_t request) const { return quit_ || request_ != request; }

void WavePlayer::Run() {
  std::unique_lock lock(mutex_);
  const auto asked = [this] { return next_ || quit_; };
  for (;;) {
    if (!deviceOpen_) {
      changed_.wait(lock, asked);
    } else if (!changed_.wait_for(lock, kCloseAfter, asked)) {
      // A while without sound: give the device back to the system.
      device_->Close();
      deviceOpen_ = false;
      continue;
    }
    if (quit_) break;
    const std::shared_ptr<const Wave> wave = std::move(next_);
    next_.reset();
    const std::uint64_t request = request_;
    busy_ = true;
    lock.unlock();
    PlayOne(*wave, request);
    lock.lock();
    busy_ = false;
    if (!next_) {
      playing_ = false;
      changed_.notify_all();
    }
  }
  if (deviceOpen_) {
    device_->Drop();
    device_->Close();
  }
}

void WavePlayer::PlayOne(const Wave& wave, std::uint64_t request) {
  const auto now = std::chrono::steady_clock::now();
  if (failed_ && now - failedAt_ < kRetryAfter) return;
  deviceOpen_ = device_->Open(wave.format);
  failed_ = !deviceOpen_;
  if (failed_) {
    failedAt_ = now;
    return;
  }

  // Small pieces, so that a newer sound is heard within about 10 ms.
  const long piece = std::max(1, wave.format.rate / 100);
  const qsizetype frameBytes = wave.format.FrameBytes();
  const char* at = wave.samples.constData();
  for (long left = wave.Frames(); left > 0;) {
    {
      std::lock_guard lock(mutex_);
      if (Superseded(request)) {
        device_->Drop();
        return;
      }
    }
    const long written = device_->Write(at, std::min(left, piece));
    if (written <= 0) {
      device_->Close();
      deviceOpen_ = false;
      return;
    }
    at += written * frameBytes;
    left -= written;
  }

  // Until it has been heard the sound counts as playing, and a newer one
  // cuts it short.
  std::unique_lock lock(mutex_);
  if (changed_.wait_for(lock, device_->Queued(), [&] { return Superseded(request); }))
    device_->Drop();
  else
    device_->Finish();
}

}  // namespace sound
