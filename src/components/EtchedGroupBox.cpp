// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/EtchedGroupBox.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>

// Draws the frame, then the caption over it on a patch of window colour that interrupts the top
// line.
void EtchedGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics metrics = fontMetrics();
  // With a 16-pixel font height the top line lies at y = 8.
  qDrawShadeRect(&p, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), /*sunken=*/true, 1);
  if (title().isEmpty()) return;
  const QRect caption(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
  p.fillRect(caption, palette().window());
  style()->drawItemText(&p, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}
