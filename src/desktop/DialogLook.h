// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

namespace desktop {

// One of the game's faces ("Arial", "MS Sans Serif": InstallFontSubstitutions
// maps them to installed fonts) at a height in pixels.
QFont PixelFont(const char* family, int pixelHeight, bool bold = false);

// The game's dialogs stand on the pale yellow of a tooltip, with its text
// colour; disabled text keeps the style's grey.
void UseInfoColours(QWidget& widget);

}  // namespace desktop
