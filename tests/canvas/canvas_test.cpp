// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over a QImage: plain copies, blended pictures, polygon clips,
// device pixel ratios.
#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <utility>

#include "canvas/Canvas.h"

namespace canvas {
namespace {

constexpr QRgb kBlue = 0xFF0000FF;

QImage Solid(int width, int height, QRgb colour, qreal ratio = 1) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  image.setDevicePixelRatio(ratio);
  return image;
}

// A source whose every pixel differs, some of them translucent.
QImage Numbered(int width, int height, qreal ratio = 1) {
  QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qPremultiply(qRgba(10 * x, 10 * y, 99, 60 + 10 * x)));
  image.setDevicePixelRatio(ratio);
  return image;
}

// Every pixel of `after` equals `before` except inside `area`, where
// `expected(x, y)` says what it must be.
template <typename Expected>
void ExpectOnlyArea(const QImage& before, const QImage& after, const QRect& area, Expected expected) {
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) {
      const QRgb want = area.contains(x, y) ? expected(x, y) : before.pixel(x, y);
      ASSERT_EQ(after.pixel(x, y), want) << x << "," << y;
    }
}

TEST(Canvas, CopyRectReplacesThePixelsAlphaIncluded) {
  QImage target = Solid(20, 20, kBlue);
  const QImage before = target;
  const QImage source = Numbered(10, 10);
  Canvas canvas(target);
  canvas.CopyRect(Rect{5, 6, 9, 9}, source, Rect{2, 1, 6, 4});
  ExpectOnlyArea(before, target, QRect(5, 6, 4, 3), [&](int x, int y) { return source.pixel(x - 3, y - 5); });
}

TEST(Canvas, CopyRectCopiesOnlyWhatLiesInsideTheSource) {
  QImage target = Solid(20, 20, kBlue);
  const QImage before = target;
  const QImage source = Numbered(10, 10);
  Canvas canvas(target);
  canvas.CopyRect(Rect{10, 10, 15, 15}, source, Rect{-2, -2, 3, 3});
  ExpectOnlyArea(before, target, QRect(12, 12, 3, 3),
                 [&](int x, int y) { return source.pixel(x - 12, y - 12); });
  canvas.CopyRect(Rect{-3, -3, 2, 2}, source, Rect{0, 0, 5, 5});  // partly off the target
  EXPECT_EQ(target.pixel(0, 0), source.pixel(3, 3));
}

TEST(Canvas, DrawBlendsThePictureOverWhatIsThere) {
  QImage target = Solid(8, 8, kBlue);
  Canvas canvas(target);
  canvas.Draw(2, 3, Solid(2, 2, qPremultiply(qRgba(255, 0, 0, 128))));
  const QColor mixed(target.pixel(2, 3));
  EXPECT_NEAR(mixed.red(), 128, 2);
  EXPECT_NEAR(mixed.blue(), 127, 2);
  EXPECT_EQ(mixed.alpha(), 255);
  EXPECT_EQ(target.pixel(4, 3), kBlue);
  EXPECT_EQ(target.pixel(2, 5), kBlue);
}

TEST(Canvas, ThePolygonClipFillsByTheWindingRule) {
  // A five-pointed star drawn in one stroke: its centre is inside by the
  // winding rule, outside by the odd-even rule.
  const QPolygon star({QPoint(20, 0), QPoint(32, 38), QPoint(0, 14), QPoint(40, 14), QPoint(8, 38)});
  const QImage red = Solid(40, 40, 0xFFFF0000);
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "CopyRect" : "Draw");
    QImage target = Solid(40, 40, kBlue);
    Canvas canvas(target);
    canvas.SetClipPolygon(star);
    EXPECT_TRUE(canvas.HasClip());
    if (copy)
      canvas.CopyRect(Rect{0, 0, 40, 40}, red, Rect{0, 0, 40, 40});
    else
      canvas.Draw(0, 0, red);
    EXPECT_EQ(target.pixel(20, 20), 0xFFFF0000u) << "the centre";
    EXPECT_EQ(target.pixel(20, 3), 0xFFFF0000u) << "a point";
    EXPECT_EQ(target.pixel(2, 2), kBlue);
    EXPECT_EQ(target.pixel(20, 37), kBlue) << "between two points";

    canvas.RemoveClip();
    EXPECT_FALSE(canvas.HasClip());
    canvas.Draw(0, 0, red);
    EXPECT_EQ(target.pixel(2, 2), 0xFFFF0000u);
  }
}

TEST(Canvas, AClipMovedOrReplacedClipsLikeAFreshOne) {
  const QPolygon star({QPoint(20, 0), QPoint(32, 38), QPoint(0, 14), QPoint(40, 14), QPoint(8, 38)});
  const QPolygon pentagon({QPoint(20, 0), QPoint(40, 14), QPoint(32, 38), QPoint(8, 38), QPoint(0, 14)});
  const QImage red = Solid(60, 60, 0xFFFF0000);
  QImage reused = Solid(60, 60, kBlue);
  Canvas canvas(reused);
  canvas.SetClipPolygon(star);
  for (const QPolygon& clip : {star.translated(7, 3), pentagon.translated(-5, 9), star}) {
    canvas.SetClipPolygon(clip);
    canvas.Draw(0, 0, red);
    QImage fresh = Solid(60, 60, kBlue);
    Canvas other(fresh);
    other.SetClipPolygon(clip);
    other.Draw(0, 0, red);
    EXPECT_EQ(reused, fresh) << clip.first().x() << "," << clip.first().y();
    reused.fill(kBlue);
  }
}

TEST(Canvas, AtRatioTwoRectanglesAreLogicalPixels) {
  QImage target = Solid(20, 20, kBlue, 2);
  const QImage before = target;
  const QImage source = Numbered(10, 10, 2);
  Canvas canvas(target);
  canvas.CopyRect(Rect{5, 5, 10, 10}, source, Rect{1, 1, 6, 6});
  ExpectOnlyArea(before, target, QRect(10, 10, 10, 10),
                 [&](int x, int y) { return source.pixel(x - 8, y - 8); });

  QImage drawn = Solid(20, 20, kBlue, 2);
  Canvas other(drawn);
  other.SetClipPolygon(QPolygon(QRect(0, 0, 5, 20)));  // the clip too is logical
  other.Draw(3, 4, Solid(4, 4, 0xFFFF0000, 2));
  ExpectOnlyArea(Solid(20, 20, kBlue, 2), drawn, QRect(6, 8, 4, 8), [](int, int) { return 0xFFFF0000u; });
}

// The operations of a move and a redraw: copies and translucent pictures,
// with clips set, moved, replaced and removed between them.
void PaintScript(Canvas& canvas, qreal ratio) {
  const QPolygon star({QPoint(20, 0), QPoint(32, 38), QPoint(0, 14), QPoint(40, 14), QPoint(8, 38)});
  const QImage source = Numbered(30, 30, ratio);
  const QImage glass = Solid(12, 12, qPremultiply(qRgba(255, 0, 0, 128)), ratio);
  canvas.CopyRect(Rect{2, 3, 30, 28}, source, Rect{1, 1, 29, 26});
  canvas.Draw(5, 5, glass);
  canvas.SetClipPolygon(star);
  canvas.Draw(10, 10, glass);
  canvas.CopyRect(Rect{0, 0, 20, 20}, source, Rect{5, 5, 25, 25});
  canvas.SetClipPolygon(star.translated(9, 4));
  canvas.Draw(12, 8, glass);
  canvas.SetClipPolygon(QPolygon(QRect(3, 20, 10, 15)));
  canvas.CopyRect(Rect{0, 18, 16, 40}, source, Rect{0, 0, 16, 22});
  canvas.RemoveClip();
  canvas.Draw(30, 30, glass);
  canvas.CopyRect(Rect{36, 0, 50, 14}, source, Rect{0, 0, 14, 14});
  // Neighbouring hexagonal cells erased as a move erases them: the opaque
  // background the engines keep copied through each cell's hexagon, then a
  // picture over it. The copy comes after the picture of the cell before.
  const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
  const QPolygon hexagon(
      {QPoint(7, 0), QPoint(22, 0), QPoint(30, 13), QPoint(22, 26), QPoint(7, 26), QPoint(0, 13)});
  for (const QPoint at : {QPoint(2, 20), QPoint(25, 7), QPoint(25, 33)}) {
    canvas.SetClipPolygon(hexagon.translated(at));
    canvas.CopyRect(Rect{at.x(), at.y(), at.x() + 30, at.y() + 26}, opaque, Rect{0, 0, 30, 26});
    canvas.Draw(at.x(), at.y(), glass);
  }
  canvas.RemoveClip();
}

TEST(Canvas, ABatchPaintsTheSamePixelsAsSingleOperations) {
  // The buffers of an opaque window and of a see-through one.
  for (const auto& [format, ratio] : {std::pair{QImage::Format_RGB32, 1.0},
                                      {QImage::Format_RGB32, 2.0},
                                      {QImage::Format_ARGB32_Premultiplied, 1.0},
                                      {QImage::Format_ARGB32_Premultiplied, 2.0}}) {
    SCOPED_TRACE(testing::Message() << "format " << format << " ratio " << ratio);
    const QImage blank = Solid(50, 50, kBlue, ratio).convertToFormat(format);
    QImage single = blank.copy();  // each detached, as a window's buffer is
    Canvas alone(single);
    PaintScript(alone, ratio);

    QImage batched = blank.copy();
    Canvas canvas(batched);
    {
      Canvas::Batch outer(canvas);
      canvas.SetClipPolygon(QPolygon(QRect(0, 0, 4, 4)));  // left over from earlier work
      canvas.RemoveClip();
      {
        Canvas::Batch inner(canvas);
        PaintScript(canvas, ratio);
      }
      EXPECT_TRUE(batched.paintingActive()) << "an inner batch leaves the outer one's painter open";
    }
    EXPECT_FALSE(batched.paintingActive());
    EXPECT_EQ(batched, single);
  }
}

// What a painter clipped to the polygon paints: the canvas's own ways of
// drawing through a clip must give exactly these pixels.
QImage PainterReference(QImage target, const QPolygon& clip, const QImage& picture, QPoint at, bool copy) {
  QPainter painter(&target);
  painter.setClipRegion(QRegion(clip, Qt::WindingFill));
  if (copy) painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(at, picture);
  painter.end();
  return target;
}

TEST(Canvas, ClippedCopiesAndPicturesMatchAClippedPainter) {
  // A hexagon as the hexagonal grid clips its cells, at several places.
  const QPolygon hexagon(
      {QPoint(7, 0), QPoint(22, 0), QPoint(30, 13), QPoint(22, 26), QPoint(7, 26), QPoint(0, 13)});
  const QImage translucent = Numbered(30, 26);
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    for (const QPoint at : {QPoint(0, 0), QPoint(23, 13), QPoint(-5, 40), QPoint(45, 33)}) {
      SCOPED_TRACE(testing::Message() << "format " << format << " at " << at.x() << "," << at.y());
      QImage background(60, 60, format);
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) background.setPixel(x, y, qRgb(4 * x, 4 * y, 200));
      const QImage source = background.mirrored(true, false);  // same format
      // The engines' background is opaque, whatever the target.
      const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
      const QPolygon clip = hexagon.translated(at);

      enum class Operation { Copy, CopyOpaque, Draw };
      for (const Operation operation : {Operation::Copy, Operation::CopyOpaque, Operation::Draw}) {
        const bool copy = operation != Operation::Draw;
        SCOPED_TRACE(!copy                          ? "Draw"
                     : operation == Operation::Copy ? "CopyRect"
                                                    : "CopyRect of an opaque source");
        const QImage& from = operation == Operation::CopyOpaque ? opaque : source;
        const QImage& picture = copy ? from : translucent;
        const QImage expected =
            PainterReference(background, clip, copy ? from.copy(10, 20, 30, 26) : picture, at, copy);
        QImage target;
        Canvas canvas(target);
        for (int repeat = 0; repeat < 2; ++repeat) {  // the second time from what was kept
          target = background.copy();
          canvas.SetClipPolygon(clip);
          if (copy)
            canvas.CopyRect(Rect{at.x(), at.y(), at.x() + 30, at.y() + 26}, from, Rect{10, 20, 40, 46});
          else
            canvas.Draw(at.x(), at.y(), picture);
          ASSERT_EQ(target, expected) << "repeat " << repeat;
        }
      }
    }
  }
}

}  // namespace
}  // namespace canvas
