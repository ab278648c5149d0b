// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace replay {
namespace {

// zlib's window bits: 15, plus 16 for a gzip header and trailer.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kChunk = std::size_t{16} * 1024;

Bytef* In(QByteArrayView bytes) {
  // zlib takes its input through a non-const pointer but never writes to it.
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

QByteArray Compress(QByteArrayView bytes) {
  if (static_cast<std::size_t>(bytes.size()) > std::numeric_limits<uInt>::max() / 2) return {};
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(bytes.size()))),
                 Qt::Uninitialized);
  z.next_in = In(bytes);
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  const auto written = static_cast<qsizetype>(z.total_out);
  deflateEnd(&z);
  if (result != Z_STREAM_END) return {};
  out.truncate(written);
  return out;
}

bool IsCompressed(QByteArrayView bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::optional<QByteArray> Decompress(QByteArrayView stream, std::size_t maxSize) {
  if (static_cast<std::size_t>(stream.size()) > std::numeric_limits<uInt>::max()) return std::nullopt;
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) return std::nullopt;
  z.next_in = In(stream);
  z.avail_in = static_cast<uInt>(stream.size());
  QByteArray out;
  // The stream's last four bytes give its size (modulo 2^32): room for it
  // at once, up to the cap; a false size only costs a reallocation.
  if (stream.size() >= 4) {
    const auto at = [&](qsizetype i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(stream[stream.size() - 4 + i]));
    };
    const std::uint32_t size = at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24;
    out.reserve(static_cast<qsizetype>(std::min<std::size_t>(size, maxSize)));
  }
  int result = Z_OK;
  unsigned char chunk[kChunk];
  while (result != Z_STREAM_END) {
    z.next_out = chunk;
    z.avail_out = kChunk;
    result = inflate(&z, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    const std::size_t produced = kChunk - z.avail_out;
    if (static_cast<std::size_t>(out.size()) + produced > maxSize) {
      result = Z_BUF_ERROR;
      break;
    }
    out.append(reinterpret_cast<const char*>(chunk), static_cast<qsizetype>(produced));
    if (result == Z_OK && produced == 0 && z.avail_in == 0) {
      result = Z_BUF_ERROR;  // cut short: no more input, no end of stream
      break;
    }
  }
  const bool trailing = z.avail_in != 0;
  inflateEnd(&z);
  if (result != Z_STREAM_END || trailing) return std::nullopt;
  return out;
}

}  // namespace replay
