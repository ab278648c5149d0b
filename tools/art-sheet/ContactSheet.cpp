// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QFont>
#include <QPainter>

#include "pictures/Pictures.h"

namespace {

void Checkerboard(QPainter& p, const QRect& area) {
  p.save();
  // Squares start every 8 pixels from the area's corner, so the last ones can overhang: at a width
  // of 30 they reach 32. The clip cuts them off.
  p.setClipRect(area);
  for (int y = area.top(); y < area.bottom(); y += 8)
    for (int x = area.left(); x < area.right(); x += 8)
      p.fillRect(QRect(x, y, 8, 8), ((x - area.left()) / 8 + (y - area.top()) / 8) % 2
                                        ? QColor(0xcc, 0xcc, 0xcc)
                                        : QColor(0xf4, 0xf4, 0xf4));
  p.restore();
}

}  // namespace

// Works in two passes over the same name order: the first measures entries to size the image, the
// second draws them at the recorded row tops.
QImage RenderContactSheet(qreal ratio) {
  const QStringList names = pictures::PictureNames();
  const int columns = 3, cellWidth = 440, gap = 12;
  // Each entry: the label line, then the picture twice (checkerboard, honey).
  QList<int> heights;
  for (const QString& name : names) {
    QSize s = pictures::PictureSize(name);
    // Must match the halving in the drawing pass, or the row height would not fit the picture.
    if (name == "BkGround") s /= 2;  // shown reduced
    heights << 18 + s.height() + 2 * gap;
  }
  int rowsHeight = 0;
  QList<int> rowTops;
  for (int i = 0; i < names.size(); i += columns) {
    rowTops << rowsHeight;
    int h = 0;
    // The last row may be short: with 7 names it holds only index 6.
    for (int j = i; j < qMin(i + columns, int(names.size())); ++j) h = qMax(h, heights[j]);
    rowsHeight += h;
  }
  const QSize logical(columns * cellWidth, rowsHeight + gap);
  // Allocated in device pixels, while the ratio set next lets all drawing below use logical
  // coordinates.
  QImage sheet(logical * ratio, QImage::Format_ARGB32_Premultiplied);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  font.setBold(true);
  p.setFont(font);
  for (int i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    const QPoint origin((i % columns) * cellWidth + gap, rowTops[i / columns] + gap);
    QSize size = pictures::PictureSize(name);
    const QImage image = name == "BkGround" ? pictures::RenderPicture(name, size / 2, ratio)
                                            : pictures::RenderPicture(name, ratio);
    // Taken from the rendered image, so a reduced picture gets reduced backgrounds while its label
    // still gives the full size.
    size = image.deviceIndependentSize().toSize();
    p.setPen(QColor(0x50, 0x30, 0x10));
    p.drawText(origin + QPoint(0, 12), QString("%1  %2x%3")
                                           .arg(name)
                                           .arg(pictures::PictureSize(name).width())
                                           .arg(pictures::PictureSize(name).height()));
    const QRect onChecks(origin + QPoint(0, 18), size);
    const QRect onHoney(onChecks.topRight() + QPoint(gap, 0), size);
    Checkerboard(p, onChecks);
    p.drawImage(onChecks.topLeft(), image);
    // The honey copy ends at 22 + 2 * width within its column, so pictures wider than 208 appear
    // on the checkerboard only.
    if (onHoney.right() < (i % columns + 1) * cellWidth) {
      p.fillRect(onHoney, QColor(0xdc, 0xa0, 0x4a));
      p.drawImage(onHoney.topLeft(), image);
    }
  }
  p.end();
  return sheet;
}
