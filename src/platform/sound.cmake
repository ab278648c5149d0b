# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds are played by a module of their own, gravok-sound.so, which the
# game loads with the first sound it plays: Qt Multimedia and the sound
# server's libraries (some twenty shared objects) are mapped only into a game
# that plays sound. It is built beside the game and installed in the game's
# private library folder.
include(GNUInstallDirs)

add_library(gravok-sound MODULE SoundEffects.cpp)
set_target_properties(gravok-sound PROPERTIES
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_include_directories(gravok-sound PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gravok-sound PRIVATE Qt6::Core Qt6::Multimedia)
gravok_warnings(gravok-sound)

set(GRAVOK_SOUND_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/vantorel-gravok-cup)
install(TARGETS gravok-sound LIBRARY DESTINATION ${GRAVOK_SOUND_MODULE_DIR} COMPONENT game)
# Where the installed game finds it, relative to its executable.
file(RELATIVE_PATH sound_module_from_bin /${GRAVOK_INSTALL_BINDIR} /${GRAVOK_SOUND_MODULE_DIR})
target_compile_definitions(gravok_platform_desktop PRIVATE
  GRAVOK_SOUND_MODULE_DIR_FROM_BIN="${sound_module_from_bin}")
