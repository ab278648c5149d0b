// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/Crc32.h"

#include <gtest/gtest.h>

namespace {

// The common zlib CRC-32 gives other values, 0xCBF43926 for "123456789", so it cannot stand in
// here. Four 0xFF bytes cancel the all-ones start value, and the final inversion gives 0xFFFFFFFF.
TEST(Crc32, KnownValuesOfTheBzip2Variant) {
  const struct {
    QByteArray bytes;
    std::uint32_t crc;
  } cases[] = {
      {"", 0x00000000u},
      {"123456789", 0xFC891918u},
      {"The quick brown fox jumps over the lazy dog", 0x459DEE61u},
      {"a", 0x19939B6Bu},
      {QByteArray(1, '\0'), 0xB1F7404Bu},
      {QByteArray(4, '\xFF'), 0xFFFFFFFFu},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scores::ComputeCrc32(c.bytes), c.crc) << c.bytes.toHex().toStdString();
}

}  // namespace
