#pragma once

namespace platform {

// The windows name the fonts they were designed with ("Arial", "MS Sans
// Serif"). Linux has neither: map them once, at start, to installed faces
// with close metrics, so that layouts do not depend on the machine's
// fallback choice.
void InstallFontSubstitutions();

}  // namespace platform
