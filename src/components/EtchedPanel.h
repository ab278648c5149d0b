// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A panel with a lowered outer and a raised inner bevel: an etched frame.
// Its contents rectangle keeps two pixels clear of the frame's edge.
class EtchedPanel : public QFrame {
 public:
  explicit EtchedPanel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
