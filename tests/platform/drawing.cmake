gravok_add_test(platform_drawing_test
  SOURCES
    canvas_test.cpp
    clock_keys_rand_test.cpp
  LIBS gravok_platform
)
