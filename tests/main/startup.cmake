# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The title window, the single-copy lock, the program as a process, and the
# installed game.
gravok_add_test(title_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/title_test.cpp LIBS gravok_main)
gravok_add_test(startup_lock_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_lock_test.cpp
                LIBS gravok_platform_desktop)

gravok_add_test(startup_process_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup_process_test.cpp
                LIBS Qt6::Core)
target_compile_definitions(startup_process_test PRIVATE GRAVOK_EXECUTABLE="$<TARGET_FILE:gravok>")
add_dependencies(startup_process_test gravok)

# Installs the build into a temporary prefix and checks the desktop files
# (and, where appstreamcli is installed, the whole tree as a software centre
# reads it).
add_test(NAME startup_install_check
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/startup_install_check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(startup_install_check PROPERTIES LABELS install SKIP_RETURN_CODE 77)

# The desktop entry and the software-centre description, checked by the
# desktop's own validators where they are installed.
function(gravok_validator_test name tool file)
  find_program(GRAVOK_${name}_TOOL ${tool})
  if(GRAVOK_${name}_TOOL)
    add_test(NAME ${name} COMMAND ${GRAVOK_${name}_TOOL} ${ARGN} ${file})
  else()
    add_test(NAME ${name} COMMAND sh -c "echo '${tool} is not installed'; exit 77")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS install SKIP_RETURN_CODE 77)
endfunction()
gravok_validator_test(startup_metainfo_valid appstreamcli
  ${GRAVOK_METAINFO_FILE} validate --no-net)
gravok_validator_test(startup_desktop_entry_valid desktop-file-validate
  ${PROJECT_SOURCE_DIR}/packaging/vantorel-gravok-cup.desktop)

# Starts the installed game on a virtual X server and plays a moment.
add_test(NAME startup_installed_smoke
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/startup_installed_smoke.sh ${CMAKE_BINARY_DIR})
set_tests_properties(startup_installed_smoke PROPERTIES
  LABELS "smoke;install" SKIP_RETURN_CODE 77 TIMEOUT 60 RUN_SERIAL TRUE)

# The hexagonal window on a Wayland desktop (a headless weston it starts).
add_test(NAME wayland_shape_test
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/wayland_shape_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(wayland_shape_test PROPERTIES
  LABELS smoke SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)

# The windows' captions and Escape on the help window, on a virtual X server.
add_test(NAME window_captions_test
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/window_captions_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(window_captions_test PROPERTIES
  LABELS smoke SKIP_RETURN_CODE 77 TIMEOUT 120 RUN_SERIAL TRUE)
