# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(gravok_platform PRIVATE
  Canvas.cpp
  Clock.cpp
  KeyState.cpp
  RandomSequence.cpp
  Seams.cpp
)
