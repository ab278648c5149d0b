// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/RateLimiter.h"

#include <algorithm>

namespace cup {

RateLimiter::RateLimiter(double perMinute, double burst)
    : perMs_(perMinute / 60000.0), burst_(std::max(1.0, burst)) {}

bool RateLimiter::Allow(const QByteArray& client, std::int64_t nowMs) {
  if (perMs_ <= 0) return true;
  const std::lock_guard lock(mutex_);
  const auto refilled = [&](const Bucket& b) {
    return std::min(burst_,
                    b.tokens + static_cast<double>(std::max<std::int64_t>(0, nowMs - b.updatedMs)) * perMs_);
  };
  if (buckets_.size() > kForgetAbove) {
    // A full bucket is the same as none: forget those clients.
    buckets_.removeIf([&](const auto& entry) { return refilled(entry.value()) >= burst_; });
  }
  auto it = buckets_.find(client);
  if (it == buckets_.end()) it = buckets_.insert(client, Bucket{burst_, nowMs});
  Bucket& bucket = it.value();
  bucket.tokens = refilled(bucket);
  bucket.updatedMs = std::max(bucket.updatedMs, nowMs);
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

}  // namespace cup
