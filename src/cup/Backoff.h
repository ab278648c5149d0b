// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace cup {

// When to try a lost connection again: at once the first time, then after
// waits that double from the first to the longest. Times are milliseconds
// of any steady clock, given by the caller.
class Backoff {
 public:
  Backoff(std::int64_t firstMs = 100, std::int64_t longestMs = 5000) : first_(firstMs), longest_(longestMs) {}

  bool Due(std::int64_t nowMs) const { return nowMs >= next_; }
  // Milliseconds until Due; 0 when it is.
  std::int64_t WaitMs(std::int64_t nowMs) const { return next_ > nowMs ? next_ - nowMs : 0; }
  void Failed(std::int64_t nowMs);
  void Succeeded() {
    wait_ = 0;
    next_ = 0;
  }

 private:
  std::int64_t first_;
  std::int64_t longest_;
  std::int64_t wait_ = 0;
  std::int64_t next_ = 0;
};

}  // namespace cup
