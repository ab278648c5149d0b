# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The score table window and publishing of results.
target_sources(gravok_scores_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScoreTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScoreGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Publish.cpp
)
target_link_libraries(gravok_scores_ui PUBLIC gravok_scores gravok_pictures)
