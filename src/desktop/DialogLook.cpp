// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DialogLook.h"

#include <QPalette>
#include <QWidget>

namespace desktop {

// The size is set in pixels, not points, so the height does not change with the screen's
// resolution setting.
QFont PixelFont(const char* family, int pixelHeight, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void UseInfoColours(QWidget& widget) {
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
  // Window was set for all groups at once; the text leaves out Disabled, which keeps its own
  // colour.
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    colours.setColor(group, QPalette::WindowText, colours.color(QPalette::ToolTipText));
  widget.setPalette(colours);
  // A child widget does not paint its Window colour unless told to.
  widget.setAutoFillBackground(true);
}

}  // namespace desktop
