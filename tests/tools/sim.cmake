# gravok-sim: its reading of lines and its refusals run in-process through
# the interpreter library; the scenario scripts under sim/ run through the
# executable itself, one process each.
gravok_add_test(sim_test
  SOURCES sim_syntax_test.cpp sim_errors_test.cpp sim_scripts_test.cpp
  LIBS gravok_sim_lib Qt6::Core)
target_compile_definitions(sim_test PRIVATE GRAVOK_SIM_EXE="$<TARGET_FILE:gravok-sim>")
add_dependencies(sim_test gravok-sim)
