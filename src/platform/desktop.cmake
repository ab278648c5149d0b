# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What needs a screen, a keyboard or a sound device.
add_library(gravok_platform_desktop STATIC
  Browser.cpp
  DialogLook.cpp
  DialogPlacement.cpp
  Fonts.cpp
  Keyboard.cpp
  Messages.cpp
  Sound.cpp
  WindowSystem.cpp
  X11Keys.cpp
)
target_link_libraries(gravok_platform_desktop PUBLIC gravok_platform Qt6::Widgets)
if(X11_FOUND)
  target_link_libraries(gravok_platform_desktop PRIVATE X11::X11)
  target_compile_definitions(gravok_platform_desktop PRIVATE GRAVOK_HAVE_X11)
endif()
gravok_warnings(gravok_platform_desktop)
