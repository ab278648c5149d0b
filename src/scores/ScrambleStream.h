// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace scores {

// The byte stream that every byte of the score file is combined with (by
// exclusive or). A 32-bit linear congruential generator:
//   state := state * 214013 + 2531011 (mod 2^32)
// each step yields bits 16..30 of the new state, of which the stream byte is
// the low 8 bits. A new stream starts from the seed 0x47524156 and takes one
// step whose output is dropped. Reader and writer must agree on these three
// numbers: a file written with others cannot be read.
class ScrambleStream {
 public:
  ScrambleStream() : state_(0x47524156u) { Next(); }
  std::uint8_t Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<std::uint8_t>(state_ >> 16);
  }

 private:
  std::uint32_t state_;
};

}  // namespace scores
