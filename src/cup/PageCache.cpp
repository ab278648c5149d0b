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

}  // namespace cup
