// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Crc32.h"

#include <array>

namespace scores {
namespace {

// Computes a checksum one byte at a time through a 256-entry table that is built at compile time
// from the polynomial.
constexpr std::uint32_t kPolynomial = 0x04C11DB7u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    // For i = 1 seven shifts bring the bit to the top; the eighth drops it and leaves the
    // polynomial itself, which the assertion below checks.
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ kPolynomial : r << 1;
    table[i] = r;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();
static_assert(kTable[1] == kPolynomial);

}  // namespace

std::uint32_t ComputeCrc32(const void* data, std::size_t length) {
  // Unsigned bytes keep the table index within 0..255.
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint32_t r = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) r = (r << 8) ^ kTable[(r >> 24) ^ p[i]];
  return ~r;
}

std::uint32_t ComputeCrc32(const QByteArray& bytes) {
  return ComputeCrc32(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace scores
