// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/Rect.h"

class QPainter;

namespace canvas {

// A drawing surface over a QImage that it does not own, with one optional
// polygon clip that applies to every operation until it is replaced or
// removed. It stands where the engine and the windows expect a canvas.
//
// Every operation paints through a QPainter. Beginning one costs far more
// than drawing a small cell, so a run of operations (a move, a redraw) is
// grouped into a Batch, which keeps one painter open for all of them.
// Drawing through a polygon clip is the other cost: at a device pixel ratio
// of 1 a clipped copy moves the rows inside the clip itself, and a clipped
// picture is drawn as a copy whose pixels outside the clip are transparent,
// made once per picture and clip shape; both give the painter's pixels.
class Canvas {
 public:
  explicit Canvas(QImage& target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  QImage& Image() { return *target_; }
  const QImage& Image() const { return *target_; }

  // Keeps one painter open on the canvas's image from its construction to
  // its destruction; the canvas's operations in between share it, with the
  // same pixels as without it. Batches may nest: the outermost one ends the
  // painter. While a batch is open nothing else may paint on the image, and
  // the image is up to date for readers only once the batch has ended.
  class Batch {
   public:
    explicit Batch(Canvas& canvas);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Canvas& canvas_;
  };

  // Copies sourceRect of source onto dest's top-left corner, replacing the
  // pixels there (a plain source copy, alpha included). dest gives only the
  // position and size; parts outside the image or the clip are left alone.
  // Both rectangles are in logical pixels: sourceRect is scaled by the
  // source's device pixel ratio to address its pixels, and a dest of another
  // size than sourceRect stretches the copy. Parts of sourceRect outside the
  // source copy nothing.
  void CopyRect(const Rect& dest, const QImage& source, const Rect& sourceRect);

  // Draws a picture with its top-left corner at (x, y), blending its alpha
  // over what is there. The picture covers its logical size (its pixel size
  // divided by its device pixel ratio).
  void Draw(int x, int y, const QImage& picture);

  // Clips every following operation to the polygon, filled by the winding
  // rule; replaces any earlier clip.
  void SetClipPolygon(const QPolygon& polygon);
  void RemoveClip();
  bool HasClip() const { return clip_.has_value(); }

 private:
  class Pass;  // the painter of one operation: the batch's, or one of its own

  bool CopyClippedRows(const QRect& dest, const QImage& source, QPoint sourceTopLeft);
  const QImage* MaskedPicture(int x, int y, const QImage& picture);

  QImage* target_;
  std::optional<QPolygon> clip_;
  QRegion clipRegion_;  // clip_ as a region
  // The last polygon built into a region: the same shape moved by whole
  // pixels reuses its region (cells of a grid share one shape).
  QPolygon shape_;
  QRegion shapeRegion_;

  // The open batch's painter (begun on first use) and what it was last set
  // to, so an operation changes only what differs.
  int batchDepth_ = 0;
  std::unique_ptr<QPainter> batchPainter_;
  bool painterClipped_ = false;
  bool clipChanged_ = true;  // clipRegion_ differs from the painter's clip

  // Pictures with everything outside a clip made transparent, by the
  // picture's cache key and the clip relative to the picture.
  struct Masked {
    qint64 PictureKey;
    QPolygon Clip;
    QImage Image;
  };
  std::vector<Masked> masked_;
};

}  // namespace canvas
