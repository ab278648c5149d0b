# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Moves, full redraws, line removal and autoplay of both engine grids.
target_sources(gravok-bench PRIVATE engine_bench.cpp engine_summary.cpp)
target_link_libraries(gravok-bench PRIVATE gravok_sim_lib gravok_engine)
