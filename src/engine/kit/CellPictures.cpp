// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kit/CellPictures.h"

#include "engine/Factory.h"

namespace engine::kit {

using engine::CellShape;

QSize CellPictures::CellSize(CellShape grid) {
  return grid == CellShape::Hexagonal ? QSize(30, 26) : QSize(20, 20);
}

QSize BoardSize(CellShape grid, int cols, int rows) {
  // Takes the same cell size as For, so the canvas measured here fits the pictures made there.
  return engine::BoardSizeOf(grid, cols, rows, CellPictures::CellSize(grid));
}

CellPictures CellPictures::For(CellShape grid) {
  const QSize size = CellSize(grid);
  return Make(size.width(), size.height());
}

CellPictures CellPictures::Make(int width, int height, qreal ratio) {
  const auto solid = [&](QRgb colour) {
    // The image is allocated in device pixels: 30 x 26 at a ratio of 1.25 is 37.5 x 32.5, rounded
    // to 38 x 33.
    QImage picture(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    // Without the ratio Qt would take the device pixels for logical ones and draw the cell too
    // large.
    picture.setDevicePixelRatio(ratio);
    return picture;
  };
  return {solid(kFilledColour), solid(kEmptyColour), solid(kDeletedColour)};
}

}  // namespace engine::kit
