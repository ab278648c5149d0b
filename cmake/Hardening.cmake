# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds get the protections Debian builds its packages with:
# checked string and memory functions, stack protection, a read-only
# relocation table resolved at start (full RELRO), a position-independent
# executable, and only the libraries that are really used.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT GRAVOK_SANITIZE AND NOT GRAVOK_FUZZ)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                      -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now LINKER:--as-needed)
endif()
