// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/svg/SvgRenderer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace pictures::art {

QImage RenderSvg(const QByteArray& svg, QSize physical) {
  if (svg.isEmpty() || physical.isEmpty()) return {};
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};

  // The drawing is stretched over all the pixels, so that the picture's
  // edges fall on pixel edges at every size.
  QImage image(physical, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(physical)));
  return image;
}

}  // namespace pictures::art
