// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace desktop {

// What the desktop the game runs on lets a window do.

// Whether a top-level window can place itself on the screen (X11 can; on
// Wayland only the compositor places windows, and a move request of the
// application is ignored).
bool CanPlaceWindows();

// Whether a window mask cuts the window's picture to its shape. Where it
// does not (Wayland, where the mask only shapes where clicks land), a shaped
// window must paint the parts outside its shape transparent.
bool MaskShapesPicture();

}  // namespace desktop
