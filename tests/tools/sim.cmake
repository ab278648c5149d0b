# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# gravok-sim: its reading of lines and its refusals run in-process through
# the interpreter library; the scenario scripts under sim/ run through the
# executable itself, one process each.
gravok_add_test(sim_test
  SOURCES sim_syntax_test.cpp sim_errors_test.cpp sim_scripts_test.cpp
  LIBS gravok_sim_lib Qt6::Core)
add_dependencies(sim_test gravok-sim)

# The script names are compiled in, so a new script rebuilds the test and
# ctest lists it.
file(GLOB sim_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sim/*.gsim)
set(sim_script_names "")
foreach(script IN LISTS sim_scripts)
  get_filename_component(name ${script} NAME_WE)
  list(APPEND sim_script_names ${name})
endforeach()
list(SORT sim_script_names)
list(JOIN sim_script_names "," sim_script_names)
target_compile_definitions(sim_test PRIVATE
  GRAVOK_SIM_EXE="$<TARGET_FILE:gravok-sim>"
  GRAVOK_SIM_SCRIPTS="${sim_script_names}")
