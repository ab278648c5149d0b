// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/StoragePool.h"

namespace cup {

Storage& StoragePool::ForThisThread() {
  // Most calls find their connection here without the lock.
  thread_local const StoragePool* cachedPool = nullptr;
  thread_local Storage* cached = nullptr;
  if (cachedPool == this && cached) return *cached;

  std::unique_ptr<Storage> opened = Storage::OpenLater(url_, password_, writes_);
  const std::lock_guard lock(mutex_);
  auto& slot = connections_[std::this_thread::get_id()];
  slot = std::move(opened);
  cachedPool = this;
  cached = slot.get();
  return *cached;
}

}  // namespace cup
