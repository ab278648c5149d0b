// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older C libraries lack the name
#endif

namespace canvas {
namespace {

std::size_t PageSize() {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return page;
}

// How far memory lies past the start of its page.
std::size_t IntoPage(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory) % PageSize(); }

}  // namespace

void MapPagesIn(void* memory, std::size_t length) {
  if (memory == nullptr || length == 0) return;
  const std::size_t page = PageSize();
  const std::size_t before = IntoPage(memory);
  const std::size_t span = (before + length + page - 1) / page * page;
  (void)madvise(static_cast<char*>(memory) - before, span, MADV_POPULATE_WRITE);
}

void DropPagesWithin(const void* memory, std::size_t length) {
  if (memory == nullptr) return;
  const std::size_t page = PageSize();
  const std::size_t before = IntoPage(memory);
  const std::size_t skip = before == 0 ? 0 : page - before;
  if (length <= skip) return;
  const std::size_t span = (length - skip) / page * page;
  if (span == 0) return;
  // madvise takes a writable-looking pointer; the pages are only given up.
  (void)madvise(const_cast<char*>(static_cast<const char*>(memory)) + skip, span, MADV_DONTNEED);
}

}  // namespace canvas
