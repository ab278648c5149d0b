# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds are played by a module of their own, gravok-sound.so, which the
# game loads with the first sound it plays: ALSA, and through it the sound
# server's client libraries, are mapped only into a game that plays sound.
# It is built beside the game and installed in the game's private library
# folder. The player itself is a static library, so its tests can take it
# without the module.
include(GNUInstallDirs)
find_package(ALSA REQUIRED)

add_library(gravok_sound_player STATIC WaveFile.cpp WavePlayer.cpp AlsaDevice.cpp)
set_target_properties(gravok_sound_player PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(gravok_sound_player PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(gravok_sound_player PUBLIC Qt6::Core PRIVATE ALSA::ALSA)
gravok_warnings(gravok_sound_player)

add_library(gravok-sound MODULE SoundEffects.cpp)
set_target_properties(gravok-sound PROPERTIES
  PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
target_link_libraries(gravok-sound PRIVATE gravok_sound_player)
gravok_warnings(gravok-sound)

set(GRAVOK_SOUND_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/vantorel-gravok-cup)
install(TARGETS gravok-sound LIBRARY DESTINATION ${GRAVOK_SOUND_MODULE_DIR} COMPONENT game)
# Where the installed game finds it, relative to its executable.
file(RELATIVE_PATH sound_module_from_bin /${GRAVOK_INSTALL_BINDIR} /${GRAVOK_SOUND_MODULE_DIR})
target_compile_definitions(gravok_platform_desktop PRIVATE
  GRAVOK_SOUND_MODULE_DIR_FROM_BIN="${sound_module_from_bin}")
