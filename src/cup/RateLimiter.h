// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <mutex>

namespace cup {

// A token bucket per client address: each request takes a token, tokens
// come back at a steady rate up to the bucket's size. Thread-safe; time is
// given by the caller.
class RateLimiter {
 public:
  // perMinute 0 lets everything through.
  RateLimiter(double perMinute, double burst);
  bool Allow(const QByteArray& client, std::int64_t nowMs);

 private:
  struct Bucket {
    double tokens = 0;
    std::int64_t updatedMs = 0;
  };
  static constexpr int kForgetAbove = 10000;  // clients remembered before full buckets are dropped

  double perMs_;
  double burst_;
  std::mutex mutex_;
  QHash<QByteArray, Bucket> buckets_;
};

}  // namespace cup
