// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/ClickableLabel.h"

#include <QMouseEvent>

// A left press arms the label, and a left release inside its rectangle then calls OnClick.
void ClickableLabel::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Any release disarms, before OnClick runs.
  pressed_ = false;
  if (click && OnClick) OnClick();
}
