// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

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

// Pages of many keys (a player's page, by number), each rendered once per
// change of its key or of everything. At most `capacity` are kept; a key
// whose render gives nothing (no such player) is not kept. Readers of a key
// that is being rendered render it too rather than wait.
class KeyedPageCache {
 public:
  using Render = std::function<std::optional<QByteArray>(std::int32_t key)>;
  explicit KeyedPageCache(Render render, std::size_t capacity = 4096);

  // Null when there is no such page.
  std::shared_ptr<const QByteArray> Get(std::int32_t key);
  void Changed(std::int32_t key);
  void ChangedAll();

 private:
  struct Rendered {
    std::uint64_t epoch = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<const QByteArray> page;
  };
  // Changes are counted per slot of keys, not per key, so that what is
  // remembered of them stays bounded; keys sharing a slot change together.
  static constexpr std::size_t kSlots = 1024;
  std::uint64_t& Generation(std::int32_t key) {
    return generations_[static_cast<std::uint32_t>(key) % kSlots];
  }

  Render render_;
  std::size_t capacity_;
  std::mutex mutex_;  // guards all below
  std::uint64_t epoch_ = 0;
  std::vector<std::uint64_t> generations_ = std::vector<std::uint64_t>(kSlots, 0);
  std::unordered_map<std::int32_t, Rendered> pages_;
};

}  // namespace cup
