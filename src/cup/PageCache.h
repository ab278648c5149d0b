// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace cup {

// A page that is rendered once per change of the data behind it, not once
// per read. A reader always gets a page at least as new as the last change
// made before it asked; readers who arrive while a render runs wait for that
// one render rather than starting their own.
class PageCache {
 public:
  using Render = std::function<QByteArray()>;
  explicit PageCache(Render render) : render_(std::move(render)) {}

  void Changed() { changes_.fetch_add(1, std::memory_order_acq_rel); }
  std::shared_ptr<const QByteArray> Get();

 private:
  struct Rendered {
    std::uint64_t changes = 0;
    std::shared_ptr<const QByteArray> page;
  };

  Render render_;
  std::atomic<std::uint64_t> changes_{1};
  std::mutex pageMutex_;    // guards current_ (held only to copy it)
  std::mutex renderMutex_;  // one render at a time
  Rendered current_;
};

}  // namespace cup
