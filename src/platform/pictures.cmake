# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's pictures: SVG sources (added as resources by assets/) rendered
# with Qt Svg at the size and pixel ratio the screen needs.
add_library(gravok_pictures STATIC Pictures.cpp)
target_include_directories(gravok_pictures PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gravok_pictures PUBLIC Qt6::Gui PRIVATE Qt6::Svg)
gravok_warnings(gravok_pictures)
