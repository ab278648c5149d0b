// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPainter>

#include "QtPrinters.h"
#include "components/Eyes.h"

namespace {

// The bee's eyes as the main window sets them up.
TEyes BeeEyes(PlacedPicture& face) {
  TEyes eyes;
  eyes.Face = &face;
  eyes.LeftRadius = eyes.RightRadius = 7;
  eyes.LeftEye = {35, 16, 21, 31};
  eyes.RightEye = {69, 16, 22, 31};
  return eyes;
}

struct LookCase {
  QPoint at;  // relative to the face
  QPoint left, right;
};

TEST(Eyes, PupilsTurnTowardThePoint) {
  const LookCase cases[] = {
      {{45, 31}, {45, 31}, {76, 31}},     // at the left eye's centre: the right eye looks at it
      {{1000, 31}, {48, 31}, {84, 31}},   // far right: full deflection
      {{56, -1000}, {45, 23}, {80, 23}},  // far above
      {{56, 1000}, {45, 39}, {80, 39}},   // far below
      {{156, 31}, {45, 31}, {80, 31}},    // between Mid and Far: barely turned
      {{90, 31}, {48, 31}, {84, 31}},     // on the face: straight at it
      {{56, 71}, {46, 37}, {77, 36}},     // just past Near
  };
  // The face's place in the window must not matter.
  for (QPoint face : {QPoint(0, 0), QPoint(137, 41)}) {
    PlacedPicture bee;
    bee.Left = face.x();
    bee.Top = face.y();
    TEyes eyes = BeeEyes(bee);
    for (const LookCase& c : cases) {
      eyes.LookAt(face.x() + c.at.x(), face.y() + c.at.y());
      EXPECT_EQ(eyes.LeftPupil, c.left)
          << "face at " << face.x() << "," << face.y() << ", point " << c.at.x() << "," << c.at.y();
      EXPECT_EQ(eyes.RightPupil, c.right) << "point " << c.at.x() << "," << c.at.y();
    }
  }
}

TEST(Eyes, LookAheadCentresThePupils) {
  PlacedPicture bee;
  TEyes eyes = BeeEyes(bee);
  eyes.LookAt(1000, 1000);
  eyes.LookAhead();
  EXPECT_EQ(eyes.LeftPupil, QPoint(45, 31));
  EXPECT_EQ(eyes.RightPupil, QPoint(80, 31));
}

// Points absurdly far away overflow the 32-bit arithmetic; the pupils may
// land oddly but the call must stay defined and keep them finite.
TEST(Eyes, FarOffPointsAreSafe) {
  PlacedPicture bee;
  TEyes eyes = BeeEyes(bee);
  for (QPoint p : {QPoint(INT_MAX, INT_MIN), QPoint(INT_MIN, 0), QPoint(50000, 50000), QPoint(45, 31)}) {
    eyes.LookAt(p.x(), p.y());
    EXPECT_LT(std::abs(eyes.LeftPupil.x()), 1000);
    EXPECT_LT(std::abs(eyes.RightPupil.y()), 1000);
  }
}

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return image;
}

QImage Pupil() {
  QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(0, 0, 14, 14);
  return image;
}

// Drawing puts the face over the old pupils and the new pupils over the
// face, their transparent corners left out.
TEST(Eyes, DrawCoversTheOldPupilsWithTheFace) {
  QImage back = Filled({300, 200}, Qt::blue);
  canvas::Canvas canvas(back);
  PlacedPicture bee, left, right;
  bee.Picture = Filled({150, 106}, Qt::yellow);
  bee.Left = 20;
  bee.Top = 30;
  left.Picture = right.Picture = Pupil();
  TEyes eyes = BeeEyes(bee);
  eyes.Target = &canvas;
  eyes.LeftPupilImage = &left;
  eyes.RightPupilImage = &right;

  eyes.LookAt(20 + 1000, 30 + 31);  // pupils at (48, 31) and (84, 31)
  EXPECT_EQ(ColourAt(back, 20 + 48, 30 + 31), Hex(Qt::black));
  EXPECT_EQ(ColourAt(back, 20 + 84, 30 + 31), Hex(Qt::black));
  EXPECT_EQ(ColourAt(back, 20 + 48 - 7, 30 + 31 - 7), Hex(Qt::yellow)) << "a pupil's corner";

  eyes.LookAhead();  // pupils at (45, 31) and (80, 31)
  EXPECT_EQ(ColourAt(back, 20 + 45, 30 + 31), Hex(Qt::black));
  EXPECT_EQ(ColourAt(back, 20 + 84 + 4, 30 + 31), Hex(Qt::yellow)) << "the old right pupil is gone";
  EXPECT_EQ(ColourAt(back, 10, 10), Hex(Qt::blue)) << "nothing outside the face";
}

}  // namespace
