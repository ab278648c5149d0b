# gravok-scores: its commands run in-process through the tool's library; one
# test runs the executable itself.
gravok_add_test(scores_tool_test SOURCES scores_tool_test.cpp LIBS gravok_scores_cli Qt6::Core)
target_compile_definitions(scores_tool_test PRIVATE GRAVOK_SCORES_EXE="$<TARGET_FILE:gravok-scores>")
add_dependencies(scores_tool_test gravok-scores)
