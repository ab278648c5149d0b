#pragma once

#include <functional>

namespace platform {

// The keys whose physical state the game asks for outside of key events:
// F12 stretches the line-removal pause, and the drop keys decide whether a
// new piece starts with its drop key locked.
enum class Key { F12, Down, Numpad2, Space, Enter, Execute };

// Whether the key is held down now. Without a source installed every key
// reads as up.
bool IsKeyDown(Key key);

// Installs the answer for the whole process: the desktop installs the real
// keyboard, tests a script. An empty function restores "always up".
void SetKeyStateSource(std::function<bool(Key)> source);

}  // namespace platform
