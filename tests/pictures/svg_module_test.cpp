// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG renderer is loaded with the first picture the build did not
// render, not before.
#include <gtest/gtest.h>

#include "pictures/Pictures.h"
#include "support/Mapped.h"

namespace {

TEST(SvgModule, QtSvgIsMappedOnlyWithTheFirstPictureNotRenderedAhead) {
  ASSERT_FALSE(Mapped("libQt6Svg")) << "the game's libraries do not link it";
  EXPECT_FALSE(pictures::RenderPicture(QStringLiteral("Bee"), 2.0).isNull());
  EXPECT_FALSE(Mapped("gravok-svg.so"));
  EXPECT_FALSE(Mapped("libQt6Svg"));

  const QImage bee = pictures::RenderPicture(QStringLiteral("Bee"), 1.25);
  EXPECT_TRUE(Mapped("gravok-svg.so"));
  EXPECT_TRUE(Mapped("libQt6Svg"));
  ASSERT_FALSE(bee.isNull());
  EXPECT_EQ(bee.size(), QSize(188, 133));
  EXPECT_EQ(bee.devicePixelRatio(), 1.25);
  EXPECT_EQ(pictures::RenderPicture(QStringLiteral("Bee"), 1.25), bee) << "drawn alike every time";
}

}  // namespace
