// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/Seams.h"

namespace platform {
namespace {

std::uint32_t SystemTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Both parts are 64-bit before they are added, so the cast below drops whole multiples of 2^32
  // ms only: 4294967 s and 300 ms give 4294967300, returned as 4.
  const auto ms =
      static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(ms);  // wraps modulo 2^32
}

}  // namespace

std::uint32_t TickCount() {
  const auto ticks = ActiveSeam(&Seams::Ticks);
  return ticks ? ticks() : SystemTicks();
}

void HoldFor(std::uint32_t ms) {
  if (const auto hold = ActiveSeam(&Seams::Hold)) {
    hold(ms);
    return;
  }
  // The unsigned difference carries the wait across a wrap: with start at 4294967290, a count of 4
  // means 10 ms have passed.
  const std::uint32_t start = TickCount();
  while (TickCount() - start < ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace platform
