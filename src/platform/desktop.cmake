# What needs a screen, a keyboard or a sound device.
add_library(gravok_platform_desktop STATIC
  Fonts.cpp
  Messages.cpp
)
target_link_libraries(gravok_platform_desktop PUBLIC gravok_platform Qt6::Widgets)
gravok_warnings(gravok_platform_desktop)
