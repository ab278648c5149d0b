# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# gravok-scores: its commands run in-process through the tool's library; one
# test runs the executable itself.
gravok_add_test(scores_tool_test SOURCES scores_tool_test.cpp LIBS gravok_scores_cli Qt6::Core)
target_compile_definitions(scores_tool_test PRIVATE GRAVOK_SCORES_EXE="$<TARGET_FILE:gravok-scores>")
add_dependencies(scores_tool_test gravok-scores)

# The same executable under injected faults of the system (a preload library).
add_library(gravok_fault_shim MODULE ${PROJECT_SOURCE_DIR}/tests/support/fault_shim.cpp)
target_link_libraries(gravok_fault_shim PRIVATE ${CMAKE_DL_LIBS})
gravok_warnings(gravok_fault_shim)
gravok_add_test(scores_faults_test SOURCES scores_faults_test.cpp LIBS gravok_scores Qt6::Core)
target_compile_definitions(scores_faults_test PRIVATE GRAVOK_SCORES_EXE="$<TARGET_FILE:gravok-scores>"
                                                      GRAVOK_FAULT_SHIM="$<TARGET_FILE:gravok_fault_shim>")
add_dependencies(scores_faults_test gravok-scores gravok_fault_shim)
