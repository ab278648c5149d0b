# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(platform_sound_test
  SOURCES sound_test.cpp
  LIBS gravok_platform_desktop
)
add_dependencies(platform_sound_test gravok-sound)

gravok_add_test(platform_wave_player_test
  SOURCES wave_player_test.cpp
  LIBS gravok_sound_player
)
