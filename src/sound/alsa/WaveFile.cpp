// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/alsa/WaveFile.h"

#include <QtEndian>
#include <cstdint>

namespace sound {
namespace {

constexpr std::uint16_t kPcm = 1;

// Reads at any alignment and on any host byte order but checks no bounds: the caller makes sure
// the bytes are there.
std::uint32_t U32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint16_t U16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }

// A rate of 2^31 or more turns negative in ParseWave's cast to int and fails the lower bound here.
// Passing also means FrameBytes() is at least 1, so it can be divided by.
bool Playable(const WaveFormat& f) {
  return (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         f.rate >= 8000 && f.rate <= 192000;
}

}  // namespace

std::optional<Wave> ParseWave(const QByteArray& bytes) {
  const char* const data = bytes.constData();
  const qsizetype size = bytes.size();
  if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;

  std::optional<WaveFormat> format;
  // Chunks: four-letter id, 32-bit length, the body, padded to an even length.
  for (qsizetype at = 12; at + 8 <= size;) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype length = U32(data + at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > size || U16(data + body) != kPcm) return std::nullopt;
      format =
          WaveFormat{U16(data + body + 2), static_cast<int>(U32(data + body + 4)), U16(data + body + 14)};
      if (!Playable(*format)) return std::nullopt;
    } else if (id == "data") {
      if (!format) return std::nullopt;  // the format comes first
      // The loop condition keeps body within size, so this is never negative, though it may be 0.
      const qsizetype available = std::min(length, size - body);
      // With 16-bit stereo a frame is 4 bytes, so 10 available bytes keep 8.
      const qsizetype whole = available - available % format->FrameBytes();
      return Wave{*format, bytes.mid(body, whole)};
    }
    // An odd body of 5 bytes at 20 puts the next chunk at 26.
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

}  // namespace sound
