target_sources(gravok_platform PRIVATE
  Canvas.cpp
  Clock.cpp
  KeyState.cpp
  RandomSequence.cpp
)
