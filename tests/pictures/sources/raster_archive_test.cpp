// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "pictures/sources/RasterArchive.h"

using pictures::RasterArchive;

namespace {

// A small picture with every kind of pixel: opaque, half covered, clear.
QImage Sample(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (int x = 0; x < size.width(); ++x) image.setPixel(x, 0, colour);
  image.setPixel(0, size.height() - 1, qPremultiply(qRgba(200, 100, 50, 128)));
  return image;
}

QByteArray ThreePictures() {
  return RasterArchive::Pack({{QStringLiteral("Cell"), Sample({30, 26}, 0xff336699)},
                              {QStringLiteral("Cell"), Sample({60, 52}, 0xff996633)},
                              {QStringLiteral("Bee"), Sample({15, 10}, 0xffffcc00)}});
}

}  // namespace

TEST(RasterArchive, GivesBackEachPictureAtItsSize) {
  const QByteArray data = ThreePictures();
  const RasterArchive archive(data);
  ASSERT_EQ(archive.Count(), 3u);
  EXPECT_EQ(archive.Find(QStringLiteral("Cell"), {30, 26}), Sample({30, 26}, 0xff336699));
  EXPECT_EQ(archive.Find(QStringLiteral("Cell"), {60, 52}), Sample({60, 52}, 0xff996633));
  EXPECT_EQ(archive.Find(QStringLiteral("Bee"), {15, 10}), Sample({15, 10}, 0xffffcc00));
  EXPECT_TRUE(archive.Contains(QStringLiteral("Bee"), {15, 10}));

  // Another size or name is not there: the caller renders it itself.
  EXPECT_TRUE(archive.Find(QStringLiteral("Cell"), {31, 26}).isNull());
  EXPECT_TRUE(archive.Find(QStringLiteral("cell"), {30, 26}).isNull());
  EXPECT_FALSE(archive.Contains(QStringLiteral("Bee"), {30, 20}));

  // Into an image the caller made: only at a size the archive has, and only
  // as premultiplied ARGB.
  QImage into(15, 10, QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(archive.UnpackInto(QStringLiteral("Bee"), into));
  EXPECT_EQ(into, Sample({15, 10}, 0xffffcc00));
  QImage otherFormat(15, 10, QImage::Format_RGB32);
  EXPECT_FALSE(archive.UnpackInto(QStringLiteral("Bee"), otherFormat));
  QImage otherSize(16, 10, QImage::Format_ARGB32_Premultiplied);
  EXPECT_FALSE(archive.UnpackInto(QStringLiteral("Bee"), otherSize));
}

TEST(RasterArchive, ADamagedArchiveGivesNothingAndIsNeverReadPastItsEnd) {
  const QByteArray data = ThreePictures();
  // Cut anywhere, the header no longer fits what it describes.
  for (qsizetype length = 0; length < data.size(); ++length) {
    const RasterArchive cut(QByteArrayView(data.constData(), length));
    ASSERT_EQ(cut.Count(), 0u) << "cut at " << length;
  }

  struct Case {
    const char* what;
    qsizetype at;
    char byte;
  } cases[] = {
      {"another magic", 0, 'X'},
      {"a count past the entries", 8, '\x7f'},
      {"a name longer than the archive", 13, '\xff'},
      {"a width of zero", 18, '\0'},
      {"an offset past the end", 29, '\x7f'},
      {"a stream past the end", 33, '\x7f'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray damaged = data;
    damaged[c.at] = c.byte;
    const RasterArchive archive(damaged);
    EXPECT_EQ(archive.Count(), 0u);
    EXPECT_TRUE(archive.Find(QStringLiteral("Cell"), {30, 26}).isNull());
  }

  // A damaged stream: that picture is not given, the others still are.
  QByteArray damaged = data;
  const RasterArchive intact(data);
  damaged[damaged.size() - 8] = static_cast<char>(damaged[damaged.size() - 8] ^ 0x5a);
  damaged[damaged.size() - 9] = static_cast<char>(damaged[damaged.size() - 9] ^ 0x5a);
  const RasterArchive archive(damaged);
  EXPECT_TRUE(archive.Find(QStringLiteral("Bee"), {15, 10}).isNull());
  EXPECT_EQ(archive.Find(QStringLiteral("Cell"), {30, 26}), intact.Find(QStringLiteral("Cell"), {30, 26}));
}

TEST(RasterArchive, ALargePictureComesBackWholeFromItsBands) {
  // Large enough to be cut into bands; every row differs from the next, so a
  // band unpacked into the wrong rows shows.
  QImage large(400, 401, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 251));
  const QByteArray data = RasterArchive::Pack({{QStringLiteral("BkGround"), large}});
  EXPECT_EQ(RasterArchive(data).Find(QStringLiteral("BkGround"), large.size()), large);

  // A damaged last band: the picture is not given.
  QByteArray damaged = data;
  damaged[damaged.size() - 8] = static_cast<char>(damaged[damaged.size() - 8] ^ 0x5a);
  EXPECT_TRUE(RasterArchive(damaged).Find(QStringLiteral("BkGround"), large.size()).isNull());

  // A band table that does not add up to the stream: nothing either. The
  // stream of the only picture starts right after its header entry.
  const qsizetype stream = 8 + 4 + 2 + 8 + 16;
  for (const qsizetype at : {stream, stream + 4, stream + 8}) {
    QByteArray table = data;
    table[at] = static_cast<char>(table[at] + 1);
    EXPECT_TRUE(RasterArchive(table).Find(QStringLiteral("BkGround"), large.size()).isNull()) << at;
  }
}
