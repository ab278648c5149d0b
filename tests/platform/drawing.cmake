# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(platform_drawing_test
  SOURCES
    canvas_test.cpp
    clock_keys_rand_test.cpp
    seams_test.cpp
  LIBS gravok_platform
)
