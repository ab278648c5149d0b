// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace sound {

// How the samples of a sound are laid out: interleaved PCM, little-endian.
struct WaveFormat {
  int channels = 0;
  int rate = 0;           // frames per second
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed)

  int FrameBytes() const { return channels * bitsPerSample / 8; }
  bool operator==(const WaveFormat&) const = default;
};

struct Wave {
  WaveFormat format;
  QByteArray samples;  // whole frames only

  long Frames() const { return samples.size() / format.FrameBytes(); }
};

// Reads a RIFF WAVE file's bytes: uncompressed PCM, 8 or 16 bits, one or two
// channels, 8000 to 192000 frames per second. Anything else, or a file cut
// short before its data, gives nothing; a data chunk longer than the file
// keeps the frames that are there.
std::optional<Wave> ParseWave(const QByteArray& bytes);

}  // namespace sound
