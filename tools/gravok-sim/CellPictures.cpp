// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellPictures.h"

#include <QPainter>

namespace sim {

using engine::CellShape;

namespace {

QImage Flat(QSize size, QRgb fill, QRgb frame) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(fill);
  QPainter painter(&picture);
  painter.setPen(QColor::fromRgba(frame));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return picture;
}

}  // namespace

// Makes the solid-colour cell pictures and gives the pixel size of a board built from them. For
// and BoardSize both take the cell dimensions from CellSize, so a change there keeps pictures and
// layout in step.
QSize CellPictures::CellSize(CellShape grid) {
  return grid == CellShape::Hexagonal ? QSize(30, 26) : QSize(20, 20);
}

QSize BoardSize(CellShape grid, int cols, int rows) {
  QSize cell = CellPictures::CellSize(grid);
  if (grid == CellShape::Square) return QSize(cell.width() * cols, cell.height() * rows);
  // Columns three quarters of a cell apart; rows counted in half cells.
  return QSize(((3 * cell.width()) / 2 * (cols - 1)) / 2 + cell.width(), cell.height() * ((rows + 1) / 2));
}

CellPictures CellPictures::For(CellShape grid) {
  QSize size = CellSize(grid);
  return CellPictures{Flat(size, 0xffd9a520, 0xfff5d76e), Flat(size, 0xff303c4c, 0xff46566a),
                      Flat(size, 0xffe8e8f0, 0xffffffff)};
}

}  // namespace sim
