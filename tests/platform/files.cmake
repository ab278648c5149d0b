# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(platform_files_test
  SOURCES ini_document_test.cpp ini_file_test.cpp paths_test.cpp move_file_test.cpp errorlog_test.cpp
  LIBS gravok_platform)
