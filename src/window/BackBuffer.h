// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include "canvas/Canvas.h"
#include "canvas/Rect.h"
#include "window/geometry/Layout.h"

class QPaintEvent;
class QWidget;

// The hexagon of the window's outline, as a region to cut the window with.
QRegion HexagonRegion(const HexagonCorners& corners);

// The off-screen picture of the whole game window, and the way from it to
// the screen. Everything the window shows besides its buttons and labels is
// drawn here: the honeycomb, the glass plate and the rim by this class, the
// boards by the engines (through Canvas()), the bee by the preview column.
// The window's paint handler only copies from it; what changed is brought to
// the screen by CopyToScreen or Invalidate.
class BackBuffer {
 public:
  // The window must outlive the buffer; its device pixel ratio and its
  // see-through corners decide the buffer's pixels.
  explicit BackBuffer(QWidget& window);
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }
  // The canvas the engines and the eyes draw on; it stays the same canvas
  // over every new buffer.
  canvas::Canvas& Canvas() { return canvas_; }

  // A fresh buffer of the layout's size with the honeycomb over all of it
  // (and, where the window is see-through, clear corners outside the
  // hexagon). Forgets the pause text.
  void PaintBackground(const WindowLayout& layout);
  // The dark plate the well stands on, around the board's pixels.
  void DrawGlassPlate(const QRect& board);
  // The plate's bounds around a board: what must be repainted where the
  // well stood.
  static canvas::Rect PlateBounds(const canvas::Rect& board);
  // Five rings inside the hexagon's edge, each a little lighter than the one
  // outside it, starting from the honeycomb's colour at the glass's top-left
  // corner.
  void DrawBorderRings(const WindowLayout& layout);

  // Puts back what the pause text covered, if it is shown.
  void RemovePauseText();
  // The text in a box of the innermost ring's colour, centred on the glass,
  // at the largest size up to 16 px that fits within maxWidth; brought to
  // the screen.
  void ShowPauseText(const QString& text, const canvas::Rect& glass, int maxWidth);
  // Where the pause text is shown; empty when none is.
  const canvas::Rect& PauseTextRect() const { return pauseTextRect_; }

  // The rectangle on screen at once if the window is on screen, else with
  // its next paint.
  void CopyToScreen(const canvas::Rect& r);
  // The rectangle with the window's next paint.
  void Invalidate(const canvas::Rect& r);
  // Paints what was invalidated now rather than when the handler returns,
  // and only that.
  void PaintInvalidNow();
  bool VisibleOnScreen() const;
  // The window's paint handler: copies the buffer's pixels of the region to
  // the same place of the window, and nothing else.
  void Paint(QPaintEvent& event);

 private:
  QWidget& window_;
  QImage image_;
  canvas::Canvas canvas_{image_};
  QColor ringColour_{Qt::white};  // the innermost rim ring: the pause text's box
  QFont pauseFont_;
  canvas::Rect pauseTextRect_;
  QImage pauseUnder_;  // what the pause text covers
};
