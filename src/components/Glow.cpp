// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/Glow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

Glow::Glow(QColor colour, int radius, QObject* parent)
    : QGraphicsEffect(parent), colour_(colour), radius_(std::max(radius, 1)) {}

QRectF Glow::boundingRectFor(const QRectF& rect) const {
  return rect.adjusted(-radius_, -radius_, radius_, radius_);
}

QImage Glow::Halo(const QImage& source, QColor colour, int radius) {
  const QImage alpha = source.convertToFormat(QImage::Format_Alpha8);
  const int w = alpha.width();
  const int h = alpha.height();
  // Each pixel takes the strongest of its neighbours' opacity, weakened
  // with their distance: a dilation that fades out (the strokes are thin,
  // so a plain blur would leave too little of them to glow).
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      // Full strength on the pixels touching a stroke, then fading out.
      const float weight = d <= 1.5f ? 1.0f : 1.0f - (d - 1.5f) / (static_cast<float>(radius) - 0.5f);
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  QImage halo(source.size(), QImage::Format_ARGB32_Premultiplied);
  halo.setDevicePixelRatio(source.devicePixelRatio());
  for (int y = 0; y < h; ++y) {
    auto* out = reinterpret_cast<QRgb*>(halo.scanLine(y));
    for (int x = 0; x < w; ++x) {
      float strongest = 0;
      for (const Tap& t : taps) {
        const int sx = x + t.dx;
        const int sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        strongest = std::max(strongest, static_cast<float>(alpha.constScanLine(sy)[sx]) * t.weight);
      }
      const int a = static_cast<int>(std::lround(strongest * static_cast<float>(colour.alpha()) / 255.0f));
      out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
    }
  }
  return halo;
}

void Glow::draw(QPainter* painter) {
  QPoint offset;
  const QPixmap source =
      sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
  if (source.isNull()) return;
  const qreal ratio = source.devicePixelRatio();
  const QImage halo = Halo(source.toImage(), colour_, static_cast<int>(std::lround(radius_ * ratio)));
  painter->save();
  painter->setWorldTransform(QTransform());
  painter->drawImage(offset, halo);
  painter->drawPixmap(offset, source);
  painter->restore();
}
