// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/FreshImage.h"

#include "canvas/Pages.h"

namespace canvas {

QImage FreshImage(QSize size, QImage::Format format) {
  QImage image(size, format);
  if (!image.isNull()) MapPagesIn(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

}  // namespace canvas
