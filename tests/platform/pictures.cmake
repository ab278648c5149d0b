# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(pictures_test SOURCES pictures_test.cpp LIBS gravok_pictures Qt6::Svg)
# The runtime-file test looks beside the test executable, where the sounds
# and the help page are copied.
add_dependencies(pictures_test gravok_runtime_files)
