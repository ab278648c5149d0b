// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick count and the key state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Seams.h"

namespace platform {
namespace {

TEST(Clock, InjectedSourceReplacesTheSystemClockUntilRemoved) {
  const std::uint32_t first = TickCount();
  EXPECT_LE(first, TickCount()) << "monotonic between two close reads";
  int calls = 0;
  {
    const ScopedSeams seams({.Ticks = [&] {
      ++calls;
      return 4294967295u;
    }});
    EXPECT_EQ(TickCount(), 4294967295u);
    EXPECT_EQ(TickCount() + 1u, 0u) << "differences wrap like the system's";
  }
  TickCount();
  EXPECT_EQ(calls, 2);
}

TEST(KeyState, KeysReadUpUnlessASourceSaysOtherwise) {
  EXPECT_FALSE(IsKeyDown(Key::F12));
  std::vector<Key> asked;
  {
    const ScopedSeams seams({.KeyState = [&](Key key) {
      asked.push_back(key);
      return key == Key::F12;
    }});
    EXPECT_TRUE(IsKeyDown(Key::F12));
    EXPECT_FALSE(IsKeyDown(Key::Space));
    EXPECT_EQ(asked, (std::vector<Key>{Key::F12, Key::Space}));
  }
  EXPECT_FALSE(IsKeyDown(Key::F12));
}

}  // namespace
}  // namespace platform
