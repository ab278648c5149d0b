// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/PageCache.h"

namespace cup {

std::shared_ptr<const QByteArray> PageCache::Get() {
  const std::uint64_t wanted = changes_.load(std::memory_order_acquire);
  const auto current = [this] {
    const std::lock_guard lock(pageMutex_);
    return current_;
  };
  if (Rendered page = current(); page.page && page.changes >= wanted) return page.page;

  const std::lock_guard render(renderMutex_);
  // The render that ran while this reader waited may already be new enough.
  if (Rendered page = current(); page.page && page.changes >= wanted) return page.page;
  // Read the count before rendering: a change during the render makes the
  // next reader render again.
  const std::uint64_t seen = changes_.load(std::memory_order_acquire);
  auto page = std::make_shared<const QByteArray>(render_());
  const std::lock_guard lock(pageMutex_);
  current_ = {seen, page};
  return page;
}

KeyedPageCache::KeyedPageCache(Render render, std::size_t capacity)
    : render_(std::move(render)), capacity_(capacity) {}

std::shared_ptr<const QByteArray> KeyedPageCache::Get(std::int32_t key) {
  std::uint64_t epoch = 0;
  std::uint64_t generation = 0;
  {
    const std::lock_guard lock(mutex_);
    epoch = epoch_;
    generation = Generation(key);
    const auto it = pages_.find(key);
    if (it != pages_.end() && it->second.epoch == epoch && it->second.generation == generation)
      return it->second.page;
  }
  std::optional<QByteArray> rendered = render_(key);
  if (!rendered) return nullptr;
  auto page = std::make_shared<const QByteArray>(std::move(*rendered));
  const std::lock_guard lock(mutex_);
  // Kept only if nothing changed during the render.
  if (epoch == epoch_ && generation == Generation(key)) {
    if (pages_.size() >= capacity_) pages_.clear();
    pages_[key] = {epoch, generation, page};
  }
  return page;
}

void KeyedPageCache::Changed(std::int32_t key) {
  const std::lock_guard lock(mutex_);
  ++Generation(key);
  pages_.erase(key);
}

void KeyedPageCache::ChangedAll() {
  const std::lock_guard lock(mutex_);
  ++epoch_;
  pages_.clear();
}

}  // namespace cup
