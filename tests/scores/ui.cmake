gravok_add_test(name_test SOURCES name_test.cpp LIBS gravok_scores_ui)
include(scorewin.cmake)
