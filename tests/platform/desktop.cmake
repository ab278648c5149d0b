# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(platform_desktop_test
  SOURCES keyboard_test.cpp messages_test.cpp
  LIBS gravok_platform_desktop
)
