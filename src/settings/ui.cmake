# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The options dialog (Qt Widgets); the settings record itself stays headless.
add_library(gravok_settings_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Options.cpp
)
target_link_libraries(gravok_settings_ui PUBLIC gravok_settings gravok_components gravok_platform_desktop)
gravok_warnings(gravok_settings_ui)
