// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tick count and waiting for a held key.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Seams.h"

namespace platform {
namespace {

// A seam's count reaches TickCount() unchanged for as long as the seam lives, and the system's
// count is back once it is gone.
TEST(Clock, InjectedSourceReplacesTheSystemClockUntilRemoved) {
  const std::uint32_t first = TickCount();
  EXPECT_LE(first, TickCount()) << "monotonic between two close reads";
  int calls = 0;
  {
    const ScopedSeams seams({.Ticks = [&] {
      ++calls;
      // The largest 32-bit count, 2^32 - 1, so that adding one must give 0.
      return 4294967295u;
    }});
    EXPECT_EQ(TickCount(), 4294967295u);
    EXPECT_EQ(TickCount() + 1u, 0u) << "differences wrap like the system's";
  }
  // The block has ended, so this read must not reach the lambda: calls stays at 2, one for each
  // TickCount() inside the block.
  TickCount();
  EXPECT_EQ(calls, 2);
}

// Held down for `questions` questions, then up; each wait is counted.
class CountedKeys final : public HeldKeys {
 public:
  explicit CountedKeys(int questions) : downFor_(questions) {}
  bool IsDown(Key key) const override {
    asked.push_back(key);
    // The question being asked is already in the list. With downFor_ 1 the first answer is true (1
    // <= 1) and the second false (2 <= 1).
    return static_cast<int>(asked.size()) <= downFor_;
  }
  void Wait(std::chrono::milliseconds time) override { waits.push_back(time); }
  // Mutable because IsDown is const and still has to note each question.
  mutable std::vector<Key> asked;
  std::vector<std::chrono::milliseconds> waits;

 private:
  int downFor_;
};

TEST(HeldKeys, WaitUntilUpAsksEveryMillisecondAndWaitsInBetween) {
  for (const int down : {0, 1, 3}) {
    SCOPED_TRACE(down);
    CountedKeys keys(down);
    keys.WaitUntilUp(Key::F12);
    // One question more than the key is down for, as the last one finds it up: with 3 there are
    // four questions and three waits, with 0 one question and no wait.
    EXPECT_EQ(keys.asked, std::vector<Key>(static_cast<std::size_t>(down + 1), Key::F12));
    EXPECT_EQ(keys.waits, std::vector<std::chrono::milliseconds>(static_cast<std::size_t>(down),
                                                                 std::chrono::milliseconds(1)));
  }
}

}  // namespace
}  // namespace platform
