// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Seams.h"

#include <QMutex>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The live overrides, oldest first. Score file code may ask from other
// threads, so the list is guarded.
struct Registry {
  QMutex mutex;
  std::vector<const Seams*> live;
};

Registry& Live() {
  static Registry registry;
  return registry;
}

}  // namespace

ScopedSeams::ScopedSeams() : ScopedSeams(Seams{}) {}

ScopedSeams::ScopedSeams(Seams seams) : seams_(std::move(seams)) {
  QMutexLocker lock(&Live().mutex);
  Live().live.push_back(&seams_);
}

ScopedSeams::~ScopedSeams() {
  QMutexLocker lock(&Live().mutex);
  auto& live = Live().live;
  live.erase(std::remove(live.begin(), live.end(), &seams_), live.end());
}

namespace detail {

void VisitSeams(const std::function<bool(const Seams&)>& visit) {
  QMutexLocker lock(&Live().mutex);
  const auto& live = Live().live;
  for (auto it = live.rbegin(); it != live.rend(); ++it)
    if (visit(**it)) return;
}

}  // namespace detail
}  // namespace platform
