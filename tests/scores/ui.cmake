# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(name_test SOURCES name_test.cpp LIBS gravok_scores_ui)
include(scorewin.cmake)
