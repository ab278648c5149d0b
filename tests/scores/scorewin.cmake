# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(scorewin_test
  SOURCES scorewin_fixture.cpp scorewin_table_test.cpp scorewin_publish_test.cpp
          scorewin_file_test.cpp
  LIBS gravok_scores_ui)
