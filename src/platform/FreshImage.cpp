// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreshImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older C libraries lack the name
#endif

namespace platform {

void MapPagesIn(void* memory, std::size_t length) {
  if (memory == nullptr || length == 0) return;
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Whole pages around the range: the allocation's first and last pages are
  // shared with the heap around it, which is just as writable.
  const std::size_t before = reinterpret_cast<std::uintptr_t>(memory) % page;
  const std::size_t span = (before + length + page - 1) / page * page;
  (void)madvise(static_cast<char*>(memory) - before, span, MADV_POPULATE_WRITE);
}

QImage FreshImage(QSize size, QImage::Format format) {
  QImage image(size, format);
  if (!image.isNull()) MapPagesIn(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

}  // namespace platform
