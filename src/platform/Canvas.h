#pragma once

#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <optional>

#include "platform/Rect.h"

namespace platform {

// A drawing surface over a QImage that it does not own, with one optional
// polygon clip that applies to every operation until it is replaced or
// removed. It stands where the engine and the windows expect a canvas.
class Canvas {
 public:
  explicit Canvas(QImage& target) : target_(&target) {}

  QImage& Image() { return *target_; }
  const QImage& Image() const { return *target_; }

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
  QImage* target_;
  std::optional<QPolygon> clip_;
  QRegion clipRegion_;  // clip_ as a region
  // The last polygon built into a region: the same shape moved by whole
  // pixels reuses its region (cells of a grid share one shape).
  QPolygon shape_;
  QRegion shapeRegion_;
};

}  // namespace platform
