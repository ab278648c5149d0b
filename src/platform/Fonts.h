// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The game's windows ask for the faces "Arial" and "MS Sans Serif", whose
// metrics their layouts are measured in. Linux has neither: map them once, at start, to installed faces
// with close metrics, so that layouts do not depend on the machine's
// fallback choice.
void InstallFontSubstitutions();

}  // namespace platform
