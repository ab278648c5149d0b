# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's modules (the SVG renderer, the sound player) are built beside
# it and installed in its private library folder, where it finds them
# relative to its executable.
include(GNUInstallDirs)
set(GRAVOK_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/vantorel-gravok-cup)
file(RELATIVE_PATH GRAVOK_MODULE_DIR_FROM_BIN /${GRAVOK_INSTALL_BINDIR} /${GRAVOK_MODULE_DIR})

# A static library a module is made of, which its tests link without the
# module.
function(gravok_add_module_library target)
  add_library(${target} STATIC ${ARGN})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  gravok_warnings(${target})
endfunction()

# The module itself, loaded by the game when first needed.
function(gravok_add_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  gravok_warnings(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${GRAVOK_MODULE_DIR} COMPONENT game)
endfunction()

# A library of the game's own: its sources, its headers found from src/.
function(gravok_add_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  gravok_warnings(${target})
endfunction()
