# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
gravok_add_test(options_test SOURCES options_test.cpp LIBS gravok_settings_ui)
