// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module is loaded with the first sound, not before.
#include <gtest/gtest.h>

#include "sound/Sound.h"
#include "support/Mapped.h"

namespace {

TEST(Sound, TheSoundLibrariesAreMappedOnlyWithTheFirstSound) {
  ASSERT_FALSE(Mapped("libasound")) << "the game's libraries do not link it";
  sound::SoundPlayer player(QStringLiteral("/nonexistent/"));
  player.Stop();
  EXPECT_FALSE(Mapped("gravok-sound.so"));
  EXPECT_FALSE(Mapped("libasound"));

  player.Play(QStringLiteral("move.wav"), sound::SoundPlayer::Mode::Interrupt);  // no such file
  EXPECT_TRUE(Mapped("gravok-sound.so"));
  EXPECT_TRUE(Mapped("libasound"));
  player.Play(QStringLiteral("move.wav"), sound::SoundPlayer::Mode::DoNotInterrupt);
}

}  // namespace
