// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound card through ALSA. On a desktop ALSA's "default" device leads to
// the sound server (PipeWire or PulseAudio), so the game mixes with other
// programs; without a server it is the card itself.
#include <alsa/asoundlib.h>

#include <cerrno>

#include "sound/alsa/WavePlayer.h"

namespace sound {
namespace {

// How much sound is queued ahead of what is heard: enough to ride out a busy
// moment of the machine, little enough to keep the sounds on the moves.
constexpr unsigned kLatencyMicroseconds = 80'000;

// ALSA writes its complaints to standard error; a machine without a sound
// card would print them at every attempt.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

class AlsaDevice final : public PcmDevice {
 public:
  explicit AlsaDevice(std::string name) : name_(std::move(name)) { snd_lib_error_set_handler(Quiet); }
  ~AlsaDevice() override { Close(); }

  bool Open(const WaveFormat& format) override {
    if (pcm_ && format == format_) return true;
    Close();
    if (snd_pcm_open(&pcm_, name_.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
      pcm_ = nullptr;
      return false;
    }
    const snd_pcm_format_t sampleFormat =
        format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (snd_pcm_set_params(pcm_, sampleFormat, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(format.channels), static_cast<unsigned>(format.rate),
                           1 /* resample where the card cannot take the rate */, kLatencyMicroseconds) < 0) {
      Close();
      return false;
    }
    format_ = format;
    return true;
  }

  long Write(const char* samples, long frames) override {
    if (!pcm_) return -1;
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_SETUP && snd_pcm_prepare(pcm_) < 0) return Fail();
    for (;;) {
      const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
      if (written >= 0) return written;
      // An underrun (the machine was busy) or a suspend: recover and go on.
      if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return Fail();
    }
  }

  std::chrono::milliseconds Queued() override {
    snd_pcm_sframes_t frames = 0;
    if (!pcm_ || snd_pcm_delay(pcm_, &frames) < 0 || frames <= 0) return {};
    return std::chrono::milliseconds(frames * 1000 / format_.rate + 1);
  }

  void Drop() override {
    if (pcm_) snd_pcm_drop(pcm_);
  }

  void Finish() override {
    if (pcm_) snd_pcm_drain(pcm_);
  }

  void Close() override {
    if (pcm_) snd_pcm_close(pcm_);
    pcm_ = nullptr;
  }

 private:
  long Fail() {
    Close();
    return -1;
  }

  const std::string name_;
  snd_pcm_t* pcm_ = nullptr;
  WaveFormat format_;
};

}  // namespace

std::unique_ptr<PcmDevice> OpenAlsaDevice(std::string name) {
  return std::make_unique<AlsaDevice>(std::move(name));
}

}  // namespace sound
