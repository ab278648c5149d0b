// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The surroundings the game gives its engines: the tick count and the pause
// before full lines go.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Seams.h"
#include "session/EngineEnvironment.h"
#include "support/ScriptedKeys.h"

namespace {

using platform::Key;

TEST(GameEngineEnvironment, ClockIsTheTickCountAndSeedsFromItsMilliseconds) {
  const platform::ScopedSeams seams({.Ticks = [] { return 70001u; }});
  ScriptedKeys keys;
  const engine::Environment environment = GameEngineEnvironment(keys);
  EXPECT_EQ(environment.Clock(), 70001u);
  EXPECT_EQ(environment.Seed(), 6001u);
}

TEST(GameEngineEnvironment, RemovalPauseLasts200MsOrAsLongAsF12IsHeld) {
  struct Case {
    const char* what;
    int f12DownFor;  // questions answered "down" before F12 reads up
    std::vector<std::uint32_t> holds;
    int keyWaits;
  };
  // clang-format off
  const Case cases[] = {
      {"F12 up",                                0, {200}, 0},
      {"F12 held at the start, up at the next", 1, {},    0},
      {"F12 held for three questions",          3, {},    2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int questions = 0;
    std::vector<std::uint32_t> holds;
    int keyWaits = 0;
    const platform::ScopedSeams seams({.Hold = [&](std::uint32_t ms) { holds.push_back(ms); }});
    ScriptedKeys keys([&](Key key) { return key == Key::F12 && questions++ < c.f12DownFor; });
    keys.onWait = [&](std::chrono::milliseconds) { ++keyWaits; };
    GameEngineEnvironment(keys).Pause();
    EXPECT_EQ(holds, c.holds);
    EXPECT_EQ(keyWaits, c.keyWaits);
  }
}

}  // namespace
