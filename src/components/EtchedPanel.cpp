// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/EtchedPanel.h"

#include <qdrawutil.h>
#include <QPainter>

EtchedPanel::EtchedPanel(QWidget* parent) : QFrame(parent) { setContentsMargins(2, 2, 2, 2); }

void EtchedPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  qDrawShadeRect(&p, rect(), palette(), /*sunken=*/true, 1);
  qDrawShadeRect(&p, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}
