# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player-name dialog (Qt Widgets).
add_library(gravok_scores_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Name.cpp
)
target_link_libraries(gravok_scores_ui PUBLIC gravok_platform_desktop)
gravok_warnings(gravok_scores_ui)
include(scorewin.cmake)
