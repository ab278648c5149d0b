// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>

// A soft halo of one colour around what a widget draws, laid under it: full
// strength right beside each stroke, fading out over `radius` pixels. The
// widget's own pixels are drawn unchanged on top, so text keeps its colour
// and face and only stands out better from a busy background.
class Glow : public QGraphicsEffect {
 public:
  Glow(QColor colour, int radius, QObject* parent = nullptr);

  QRectF boundingRectFor(const QRectF& rect) const override;

  // The halo of an image's opaque parts (radius in the image's pixels).
  static QImage Halo(const QImage& source, QColor colour, int radius);

 protected:
  void draw(QPainter* painter) override;

 private:
  QColor colour_;
  int radius_;
};
