# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Score file load and save, sorting, and the settings load.
target_sources(gravok-bench PRIVATE data_bench.cpp)
target_link_libraries(gravok-bench PRIVATE gravok_scores gravok_settings)
