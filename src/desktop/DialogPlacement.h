// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace desktop {

// Centres the dialog over its parent window every time it is shown, by the
// frames the desktop really gave both. Qt places a dialog before the window
// manager has framed it, guessing the dialog's frame from the parent's; over
// the frameless game window that guess misses by the caption's height. So the
// dialog is placed again once it is on the screen, when its frame is known.
// The helper belongs to the dialog.
void KeepCentredOnParent(QWidget& dialog);

}  // namespace desktop
