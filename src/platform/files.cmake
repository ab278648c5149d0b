# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# settings file, file locations, failure log
target_sources(gravok_platform PRIVATE
  AtomicWrite.cpp
  FileLock.cpp
  ErrorLog.cpp
  IniDocument.cpp
  IniFile.cpp
  IniKey.cpp
  MoveFile.cpp
  Paths.cpp
)
