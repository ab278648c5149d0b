// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace desktop {

// The game's windows ask for the faces "Arial" and "MS Sans Serif", whose
// metrics their layouts are measured in. Linux has neither: map them once, at start, to installed faces
// with close metrics, so that layouts do not depend on the machine's
// fallback choice.
void InstallFontSubstitutions();

// Reads the machine's font configuration (some sixty small files) on a
// thread of its own, so that it is done on the second core while the
// application connects to the display instead of before the first text.
// Start it first thing and join it before the first window. Without it the
// same work simply happens at the first text.
std::jthread ReadFontConfiguration();

}  // namespace desktop
