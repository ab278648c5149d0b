// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <memory>

#include "ButtonTestKit.h"

namespace {

// Checks TImageButton without mouse input: how the frame count, frame width and first, last and
// current frame limit one another, what gets painted, and when the hit polygon is rebuilt. Strip
// fills frame i with FrameColour(i) behind a black first column, so a few pixels tell which frame
// was painted and whether it was scaled. The paint tests place the button on the widget from
// GreyParent, render it through Screenshot and compare single pixels. The region tests compare
// polygons vertex by vertex, Vertices giving the actual points and Diamond the expected ones.
std::vector<QPoint> Vertices(const Region& r) { return std::vector<QPoint>(r); }

// The order, left, bottom, right, top, is part of the expectation, since the vectors are compared
// element by element. Diamond(50, 44) gives (0,22), (25,44), (50,22), (25,0).
std::vector<QPoint> Diamond(int w, int h) { return {{0, h / 2}, {w / 2, h}, {w, h / 2}, {w / 2, 0}}; }

TEST(ImageButtonFrames, StartsAsOneFrameOverTheWholeControl) {
  QWidget parent;
  TImageButton b(&parent);
  EXPECT_EQ(b.NumFrames(), 1);
  EXPECT_EQ(b.FrameWidth(), b.width());
  EXPECT_EQ(b.FrameHeight(), b.height());
  EXPECT_EQ(b.FirstFrame(), 0);
  EXPECT_EQ(b.LastFrame(), 0);
  EXPECT_EQ(b.FrameIndex(), 0);
  EXPECT_EQ(b.FrameInterval, 50);
  EXPECT_TRUE(b.Transparent());
  EXPECT_FALSE(b.Stretch() || b.ToggleMode || b.Down || b.Animating());
  EXPECT_EQ(b.Group, 0);
  EXPECT_EQ(Vertices(b.HitRegion), Diamond(b.width(), b.height()));
}

TEST(ImageButtonFrames, TheControlTakesTheSizeOfOneFrame) {
  QWidget parent;
  TImageButton b(&parent);
  b.SetPicture(Strip(4, {50, 44}));
  EXPECT_EQ(b.size(), QSize(200, 44)) << "a new strip is one frame until told otherwise";
  // The strip is 200 wide, so four frames make each 50 wide and the control shrinks with them. The
  // last frame is still 0 after this call and has to be set separately.
  b.SetNumFrames(4);
  b.SetLastFrame(3);
  EXPECT_EQ(b.size(), QSize(50, 44));
  EXPECT_EQ(Vertices(b.HitRegion), Diamond(50, 44));

  b.resize(80, 80);
  EXPECT_EQ(b.size(), QSize(50, 44)) << "any other size is refused";

  b.SetFrameIndex(2);
  b.SetPicture(Strip(4, {50, 44}));
  EXPECT_EQ(b.NumFrames(), 4) << "a strip of the same width keeps the frames";
  EXPECT_EQ(b.LastFrame(), 3);
  EXPECT_EQ(b.FrameIndex(), 2);

  // Three frames of 19 make 57 pixels against the 200 before; this change of total width is what
  // resets the frames.
  b.SetPicture(Strip(3, {19, 20}));
  EXPECT_EQ(b.NumFrames(), 1) << "a strip of another width starts over";
  EXPECT_EQ(b.LastFrame(), 0);
  EXPECT_EQ(b.FrameIndex(), 0);
  EXPECT_EQ(b.size(), QSize(57, 20));

  b.SetStretch(true);
  b.resize(120, 60);
  EXPECT_EQ(b.size(), QSize(120, 60)) << "a stretching button takes any size";
}

// Each case starts from a four-frame 200 x 44 strip (a 50 x 44 control) at
// frame 2, pressed.
struct SetterCase {
  const char* name;
  std::function<void(TImageButton&)> set;
  int numFrames, frameWidth, first, last, index;
  bool down;
  QSize size;
};

// The strip's 200 pixels tie count and width together: a width of 40 gives 5 frames, a count of 2
// gives width 100, and a width of 300 is cut to 200. Zero for either gives one frame but leaves
// the width at 50. Changing the count or width leaves LastFrame at 3 and the index at 2, even with
// one frame. Down is cleared only in the cases where SetFrameIndex lands on FirstFrame.
TEST(ImageButtonFrames, SettersKeepTheirValuesInRange) {
  // clang-format off
  const SetterCase cases[] = {
      {"FrameIndex 7", [](TImageButton& b) { b.SetFrameIndex(7); }, 4, 50, 0, 3, 3, true, {50, 44}},
      {"FrameIndex -2", [](TImageButton& b) { b.SetFrameIndex(-2); }, 4, 50, 0, 3, 0, false, {50, 44}},
      {"FrameIndex to FirstFrame 1", [](TImageButton& b) { b.SetFirstFrame(1); b.SetFrameIndex(1); },
       4, 50, 1, 3, 1, false, {50, 44}},
      {"FirstFrame 9", [](TImageButton& b) { b.SetFirstFrame(9); }, 4, 50, 3, 3, 2, true, {50, 44}},
      {"FirstFrame -1", [](TImageButton& b) { b.SetFirstFrame(-1); }, 4, 50, 0, 3, 2, true, {50, 44}},
      {"LastFrame 9", [](TImageButton& b) { b.SetLastFrame(9); }, 4, 50, 0, 3, 2, true, {50, 44}},
      {"LastFrame -1", [](TImageButton& b) { b.SetLastFrame(-1); }, 4, 50, 0, 0, 2, true, {50, 44}},
      {"FrameWidth 300", [](TImageButton& b) { b.SetFrameWidth(300); }, 1, 200, 0, 3, 2, true, {200, 44}},
      {"FrameWidth 40", [](TImageButton& b) { b.SetFrameWidth(40); }, 5, 40, 0, 3, 2, true, {40, 44}},
      {"FrameWidth 0", [](TImageButton& b) { b.SetFrameWidth(0); }, 1, 50, 0, 3, 2, true, {50, 44}},
      {"NumFrames 2", [](TImageButton& b) { b.SetNumFrames(2); }, 2, 100, 0, 3, 2, true, {100, 44}},
      {"NumFrames 0", [](TImageButton& b) { b.SetNumFrames(0); }, 1, 50, 0, 3, 2, true, {50, 44}},
  };
  // clang-format on
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    TImageButton b(&parent);
    b.SetPicture(Strip(4, {50, 44}));
    b.SetNumFrames(4);
    // Must follow SetNumFrames, because LastFrame is held below the frame count: 9 becomes 3 with
    // four frames.
    b.SetLastFrame(3);
    b.SetFrameIndex(2);
    b.Down = true;
    c.set(b);
    EXPECT_EQ(b.NumFrames(), c.numFrames);
    EXPECT_EQ(b.FrameWidth(), c.frameWidth);
    EXPECT_EQ(b.FirstFrame(), c.first);
    EXPECT_EQ(b.LastFrame(), c.last);
    EXPECT_EQ(b.FrameIndex(), c.index);
    EXPECT_EQ(b.Down, c.down);
    EXPECT_EQ(b.size(), c.size);
  }
}

// Paints the parent (a flat grey) with the button over it at device pixel
// ratio `ratio` and returns the physical pixels.
QImage Screenshot(QWidget& parent, qreal ratio) {
  QImage shot(parent.size() * ratio, QImage::Format_ARGB32);
  // Set before rendering so that the painter works in logical coordinates: at ratio 2 a 120 x 100
  // parent fills all 240 x 200 pixels.
  shot.setDevicePixelRatio(ratio);
  parent.render(&shot);
  return shot;
}

// The holder owns the widget, and the returned pointer is valid only as long as it does. Declare
// the holder before a button on the stack: the button is then destroyed first and leaves its
// parent, which would otherwise delete it as a child.
QWidget* GreyParent(std::unique_ptr<QWidget>& holder) {
  holder = std::make_unique<QWidget>();
  holder->resize(120, 100);
  holder->setAutoFillBackground(true);
  QPalette p = holder->palette();
  p.setColor(QPalette::Window, Qt::gray);
  holder->setPalette(p);
  return holder.get();
}

TEST(ImageButtonPaint, ShowsTheCurrentFrameFromPhysicalPixels) {
  std::unique_ptr<QWidget> holder;
  QWidget* parent = GreyParent(holder);
  TImageButton b(parent);
  b.SetPicture(Strip(4, {50, 44}, 2.0));
  b.SetNumFrames(4);
  b.SetLastFrame(3);
  ASSERT_EQ(b.size(), QSize(50, 44)) << "sizes are logical";
  // At ratio 2 the logical position (10, 20) is physical (20, 40), and the frame covers 100 x 88
  // pixels. Its far corner is therefore (119, 127), and column 120 is the parent again.
  b.move(10, 20);
  b.SetFrameIndex(2);

  const QImage shot = Screenshot(*parent, 2.0);
  EXPECT_EQ(ColourAt(shot, 20, 40), Hex(Qt::black)) << "the frame's first physical column";
  EXPECT_EQ(ColourAt(shot, 21, 40), Hex(FrameColour(2))) << "its second one, not a scaled copy of the first";
  EXPECT_EQ(ColourAt(shot, 20 + 99, 40 + 87), Hex(FrameColour(2)));
  EXPECT_EQ(ColourAt(shot, 20 + 100, 40), Hex(Qt::gray));
}

TEST(ImageButtonPaint, TransparentColourLetsTheParentShowThrough) {
  // Without an alpha channel the bottom-left pixel's colour is the key.
  QImage keyed = Strip(2, {20, 20}, 1.0, false);
  // The first pixel sets the key colour, the second is a hole inside frame 0 where the parent must
  // appear.
  keyed.setPixelColor(0, 19, Qt::magenta);
  keyed.setPixelColor(5, 5, Qt::magenta);
  // With one, transparent pixels are the key.
  QImage alpha = Strip(2, {20, 20});
  alpha.setPixelColor(5, 5, Qt::transparent);

  for (const QImage& picture : {keyed, alpha}) {
    std::unique_ptr<QWidget> holder;
    QWidget* parent = GreyParent(holder);
    TImageButton b(parent);
    b.SetPicture(picture);
    b.SetNumFrames(2);
    const QImage shot = Screenshot(*parent, 1.0);
    EXPECT_EQ(ColourAt(shot, 5, 5), Hex(Qt::gray));
    EXPECT_EQ(ColourAt(shot, 6, 5), Hex(FrameColour(0)));

    b.SetTransparent(false);
    // Only a difference from the parent's grey is required, as the two pictures need not show the
    // same colour there.
    EXPECT_NE(ColourAt(Screenshot(*parent, 1.0), 5, 5), Hex(Qt::gray));
  }
}

// A frame is drawn at its own size, or stretched over the whole control.
TEST(ImageButtonPaint, TheFrameIsStretchedOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool stretch;
    // Stretching 20 x 20 to 60 x 40 triples the width and doubles the height, so the black column
    // covers x 10 to 12 and the sample at x 16 is clear of it.
    QRect frame;  // where the frame's colour shows, in the parent
  };
  const Case cases[] = {
      {"plain: the control keeps the frame's size", false, {10, 10, 20, 20}},
      {"stretched", true, {10, 10, 60, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> holder;
    QWidget* parent = GreyParent(holder);
    TImageButton b(parent);
    b.SetPicture(Strip(2, {20, 20}, 1.0, false));
    b.SetNumFrames(2);
    b.SetFrameIndex(1);
    b.SetStretch(c.stretch);
    // Stretch has to be set by now, or the 60 x 40 size is refused; the plain button takes only
    // the new position.
    b.setGeometry(10, 10, 60, 40);
    const QImage shot = Screenshot(*parent, 1.0);
    const QRect& f = c.frame;
    // The frame's colour from clear of the strip's black first column (three
    // pixels wide when stretched) to the far corner, the parent's grey just
    // beyond it.
    EXPECT_EQ(ColourAt(shot, f.left() + 6, f.top() + 1), Hex(FrameColour(1)));
    // QRect::right() and bottom() are the last pixels inside: 29 for a 20-pixel frame starting at
    // 10, so 30 must already be grey.
    EXPECT_EQ(ColourAt(shot, f.right(), f.bottom()), Hex(FrameColour(1)));
    EXPECT_EQ(ColourAt(shot, f.right() + 1, f.top() + 1), Hex(Qt::gray));
    EXPECT_EQ(ColourAt(shot, f.left() + 6, f.bottom() + 1), Hex(Qt::gray));
  }
}

// Qt holds back the move events of a hidden widget until it is shown; the
// owner's own polygon, built after the move, must survive that.
TEST(ImageButtonRegion, AMoveRestoresTheDiamondButNotOverAPolygonBuiltAfterIt) {
  QWidget parent;
  parent.resize(300, 200);
  TImageButton b(&parent);
  b.SetPicture(Strip(4, {50, 44}));
  b.SetNumFrames(4);
  const std::vector<QPoint> triangle{{0, 0}, {0, 44}, {50, 44}};

  b.move(30, 40);  // hidden: the event waits for show()
  // The polygon is built between the move and show(), so a diamond rebuilt on the late move event
  // would overwrite it.
  b.HitRegion.Clear();
  for (QPoint p : triangle) b.HitRegion.AddPoint(p.x(), p.y());
  parent.show();
  EXPECT_EQ(Vertices(b.HitRegion), triangle);

  b.move(60, 40);  // shown: the event comes at once
  EXPECT_EQ(Vertices(b.HitRegion), Diamond(50, 44));

  Region custom;
  for (QPoint p : triangle) custom.AddPoint(p.x(), p.y());
  // The move has just restored the diamond, so another polygon is put in first; otherwise the last
  // check would pass without any rebuild.
  b.HitRegion.CopyFrom(custom);
  b.SetStretch(true);
  // The control becomes 70 x 50, yet the expected diamond still has the 50 x 44 of a frame.
  b.resize(70, 50);
  EXPECT_EQ(Vertices(b.HitRegion), Diamond(50, 44)) << "a resize rebuilds it too (from one frame)";
}

}  // namespace
