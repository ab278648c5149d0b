// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>

#include <cmath>

#include "pictures/Pictures.h"
#include "pictures/PicturesAhead.h"
#include "pictures/sources/PictureSources.h"
#include "pictures/svg/SvgRenderer.h"

using pictures::PictureNames;
using pictures::PictureSize;
using pictures::RenderPicture;

namespace {

int Alpha(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// Mean brightness of the opaque pixels of a rectangle.
double Brightness(const QImage& image, const QRect& area) {
  double sum = 0;
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) < 255) continue;
      sum += qGray(p);
      ++count;
    }
  return count ? sum / count : 0;
}

}  // namespace

TEST(Pictures, EveryPictureIsEmbeddedAndDeclaresItsNaturalSize) {
  // The window's layout is computed from these sizes, so an SVG that
  // declares another size would shift the whole window.
  ASSERT_EQ(PictureNames().size(), 30);
  for (const QString& name : PictureNames()) {
    SCOPED_TRACE(name.toStdString());
    QSvgRenderer svg(QStringLiteral(":/art/%1.svg").arg(name));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), PictureSize(name));
    const QImage image = RenderPicture(name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), PictureSize(name));
    EXPECT_TRUE(image.hasAlphaChannel());
  }
}

TEST(Pictures, EveryEmbeddedPictureIsCatalogued) {
  // The build embeds every SVG of the art folder: one without a catalogue
  // entry would have no size and could never be rendered.
  // At a size the build did not render: from the SVG, which registers the art.
  ASSERT_FALSE(RenderPicture("HexFill", QSize(30, 26), 1.5).isNull());
  QStringList embedded = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")}, QDir::Files);
  for (QString& file : embedded) file.chop(4);
  embedded.sort();
  QStringList catalogued = PictureNames();
  catalogued.sort();
  EXPECT_EQ(embedded, catalogued);
}

TEST(Pictures, UnknownNamesAndBadSizesGiveNothing) {
  EXPECT_TRUE(RenderPicture("NoSuchPicture").isNull());
  EXPECT_FALSE(PictureSize("NoSuchPicture").isValid());
  EXPECT_TRUE(RenderPicture("hexfill").isNull());  // names are case-sensitive
  EXPECT_TRUE(RenderPicture("HexFill", QSize(0, 26), 1.0).isNull());
  EXPECT_TRUE(RenderPicture("HexFill", QSize(30, 26), 0.0).isNull());
}

TEST(Pictures, RendersForTheDevicePixelRatio) {
  struct Case {
    const char* name;
    QSize logical;
    qreal ratio;
    QSize physical;
  };
  const Case cases[] = {
      {"HexFill", {30, 26}, 1.0, {30, 26}},        {"HexFill", {30, 26}, 2.0, {60, 52}},
      {"imgNew", {200, 45}, 1.5, {300, 68}},       {"BkGround", {576, 499}, 1.0, {576, 499}},
      {"BkGround", {830, 719}, 2.0, {1660, 1438}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.ratio));
    const QImage image = RenderPicture(c.name, c.logical, c.ratio);
    EXPECT_EQ(image.size(), c.physical);
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), c.ratio);
  }
  EXPECT_EQ(RenderPicture("Bee", 2.0).size(), QSize(300, 212));
}

// The build renders the sizes the game shows with the same renderer: the
// game looks the same whichever way a picture comes.
TEST(Pictures, PrerenderedPicturesAreTheRenderersOwnPixels) {
  const std::vector<pictures::art::SizedPicture> sizes = pictures::art::PrerenderedSizes();
  ASSERT_GE(sizes.size(), 2 * 28u + 4u);
  for (const pictures::art::SizedPicture& p : sizes) {
    SCOPED_TRACE(p.Name.toStdString() + " " + std::to_string(p.Physical.width()));
    ASSERT_TRUE(pictures::IsPrerendered(p.Name, p.Physical, 1.0));
    const QImage image = RenderPicture(p.Name, p.Physical, 1.0);
    EXPECT_TRUE(image == pictures::art::RenderSource(p.Name, p.Physical));
  }
  // Every picture at its own size, at ratios 1 and 2.
  EXPECT_TRUE(pictures::IsPrerendered("Bee", QSize(150, 106), 2.0));
  EXPECT_FALSE(pictures::IsPrerendered("Bee", QSize(150, 106), 1.5));
  // Any other size is drawn by the module, with the same renderer.
  const QImage scaled = RenderPicture("Bee", QSize(150, 106), 1.5);
  EXPECT_EQ(scaled.devicePixelRatio(), 1.5);
  EXPECT_TRUE(scaled == pictures::art::RenderSource("Bee", QSize(225, 159)));
}

// What is unpacked ahead is what RenderPicture would have unpacked, given
// once; a picture the build did not render at that size is left to it, and
// what was never asked for goes with the object.
TEST(Pictures, PicturesUnpackedAheadAreTakenOnceWithTheSamePixels) {
  const QImage background = RenderPicture("BkGround", QSize(576, 499), 1.0);
  const QImage bee = RenderPicture("Bee", 1.0);
  {
    const pictures::PicturesAhead ahead({{QStringLiteral("Bee"), {}},
                                         {QStringLiteral("BkGround"), {576, 499}},
                                         {QStringLiteral("HexFill"), {31, 26}},
                                         {QStringLiteral("NoSuchPicture"), {}},
                                         {QStringLiteral("imgNew"), {}}},
                                        1.0);
    EXPECT_TRUE(RenderPicture("BkGround", QSize(576, 499), 1.0) == background);
    const QImage taken = pictures::PicturesAhead::Take(QStringLiteral("Bee"), {150, 106});
    EXPECT_TRUE(taken == bee);
    EXPECT_TRUE(pictures::PicturesAhead::Take(QStringLiteral("Bee"), {150, 106}).isNull());
    EXPECT_TRUE(pictures::PicturesAhead::Take(QStringLiteral("Bee"), {300, 212}).isNull());
    EXPECT_TRUE(pictures::PicturesAhead::Take(QStringLiteral("HexFill"), {31, 26}).isNull());
    EXPECT_FALSE(RenderPicture("HexFill", QSize(31, 26), 1.0).isNull());
  }
  EXPECT_TRUE(pictures::PicturesAhead::Take(QStringLiteral("imgNew"), {200, 45}).isNull());
  EXPECT_FALSE(RenderPicture("imgNew", 1.0).isNull());
}

// The window takes the background's pixels as its opaque back buffer.
TEST(Pictures, TheBackgroundIsOpaqueAtEveryWindowSize) {
  for (const QSize window : {QSize(576, 499), QSize(830, 719)}) {
    const QImage background = RenderPicture("BkGround", window, 1.0);
    ASSERT_FALSE(background.isNull());
    bool opaque = true;
    for (int y = 0; y < background.height() && opaque; ++y)
      for (int x = 0; x < background.width() && opaque; ++x) opaque = qAlpha(background.pixel(x, y)) == 255;
    EXPECT_TRUE(opaque) << window.width();
  }
}

TEST(Pictures, CellsCoverTheirWholeShape) {
  // The engine clips hexagonal cells to this hexagon and draws square cells
  // whole; any hole would let the background through between the cells.
  const QPolygonF hexagon({{7, 0}, {22, 0}, {30, 13}, {22, 26}, {7, 26}, {0, 13}});
  for (const char* name : {"HexFill", "HexEmpty", "HexDel"}) {
    SCOPED_TRACE(name);
    const QImage cell = RenderPicture(name);
    for (int y = 0; y < 26; ++y)
      for (int x = 0; x < 30; ++x)
        if (hexagon.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) {
          ASSERT_EQ(Alpha(cell, x, y), 255) << x << "," << y;
        }
  }
  for (const char* name : {"ClassicFill", "ClassicEmpty", "ClassicDel"}) {
    SCOPED_TRACE(name);
    const QImage cell = RenderPicture(name);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) ASSERT_EQ(Alpha(cell, x, y), 255) << x << "," << y;
  }
  // A full line must flash clearly brighter than the cells it replaces.
  const QRect inner(8, 6, 14, 14);
  EXPECT_GT(Brightness(RenderPicture("HexDel"), inner), Brightness(RenderPicture("HexFill"), inner) + 40);
  EXPECT_GT(Brightness(RenderPicture("ClassicDel"), QRect(4, 4, 12, 12)),
            Brightness(RenderPicture("ClassicFill"), QRect(4, 4, 12, 12)) + 40);
}

TEST(Pictures, BeeEyeWhitesArePlainWhereThePupilsGo) {
  // The pupils are drawn over the bee, which is redrawn first: inside the
  // two eye boxes the bee must be plain white, and round the bee transparent.
  const QImage bee = RenderPicture("Bee");
  const QRectF eyes[] = {{35, 16, 21, 31}, {69, 16, 22, 31}};
  for (const QRectF& eye : eyes) {
    const QPointF c = eye.center();
    int checked = 0;
    for (int y = 16; y < 47; ++y)
      for (int x = int(eye.left()); x < int(eye.right()); ++x) {
        const double dx = (x + 0.5 - c.x()) / (eye.width() / 2);
        const double dy = (y + 0.5 - c.y()) / (eye.height() / 2);
        if (dx * dx + dy * dy > 0.85) continue;  // the antialiased edge
        ASSERT_EQ(bee.pixel(x, y), qRgba(255, 255, 255, 255)) << x << "," << y;
        ++checked;
      }
    EXPECT_GT(checked, 300);
    // The white ends at the box: just outside it lies the dark rim.
    EXPECT_LT(qGray(bee.pixel(int(eye.left()) - 1, int(c.y()))), 128);
  }
  for (QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 105), QPoint(149, 105)})
    EXPECT_EQ(Alpha(bee, corner.x(), corner.y()), 0);
}

TEST(Pictures, RedrawingTheBeeOverItselfChangesOnlyItsEdge) {
  // The eyes draw the whole bee again, blended over the last drawing, every
  // time the pupils move. A translucent area would build up to opaque.
  const QImage bee = RenderPicture("Bee");
  QImage once(bee.size(), QImage::Format_ARGB32_Premultiplied);
  once.fill(QColor(0xdc, 0xa0, 0x4a));
  QImage many = once;
  QPainter(&once).drawImage(0, 0, bee);
  {
    QPainter p(&many);
    for (int i = 0; i < 20; ++i) p.drawImage(0, 0, bee);
  }
  // Only pixels of the soft edge may differ: each lies within two pixels of
  // the clear outside of the bee.
  auto touchesOutside = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= bee.width() || ny >= bee.height()) return true;
        if (Alpha(bee, nx, ny) == 0) return true;
      }
    return false;
  };
  for (int y = 0; y < bee.height(); ++y)
    for (int x = 0; x < bee.width(); ++x)
      if (once.pixel(x, y) != many.pixel(x, y)) {
        ASSERT_TRUE(touchesOutside(x, y)) << x << "," << y;
      }
}

TEST(Pictures, PupilsAreRoundAndDark) {
  for (const char* name : {"imEyeLeft", "imEyeRight"}) {
    SCOPED_TRACE(name);
    const QImage pupil = RenderPicture(name);
    EXPECT_EQ(Alpha(pupil, 0, 0), 0);
    EXPECT_EQ(Alpha(pupil, 13, 13), 0);
    EXPECT_EQ(Alpha(pupil, 7, 7), 255);
    EXPECT_LT(qGray(pupil.pixel(7, 7)), 80);
  }
}

TEST(Pictures, MenuTilesFitTheirFramesAndSinkWhenPressed) {
  // Four frames of 50 pixels. The tile covers the button's hit hexagon and
  // stays within 48 x 43, so that the tiles of the cluster do not overlap.
  const QPolygonF hit({{13, 1}, {35, 1}, {47, 21}, {35, 42}, {13, 42}, {1, 21}});
  for (const char* name : {"imgNew", "imgOption", "imgScore", "imgSound", "imgPause", "imgDrop"}) {
    SCOPED_TRACE(name);
    const QImage strip = RenderPicture(name);
    for (int frame = 0; frame < 4; ++frame) {
      const int left = frame * 50;
      for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < 50; ++x) {
          const QPointF centre(x + 0.5, y + 0.5);
          if (x >= 48 || y >= 43) {
            ASSERT_EQ(Alpha(strip, left + x, y), 0) << frame << ": " << x << "," << y;
          } else if (hit.containsPoint(centre, Qt::OddEvenFill)) {
            ASSERT_EQ(Alpha(strip, left + x, y), 255) << frame << ": " << x << "," << y;
          }
        }
    }
    const double released = Brightness(strip, QRect(0, 0, 48, 43));
    const double pressed = Brightness(strip, QRect(150, 0, 48, 43));
    EXPECT_GT(released, pressed + 15);
  }
}

TEST(Pictures, GameTypeStripsUnderlineTheSelectedFrame) {
  for (const char* name : {"imgHex4", "imgClass4", "imgHex5", "imgClass5"}) {
    SCOPED_TRACE(name);
    const QImage strip = RenderPicture(name);
    auto darkInBottomRows = [&](int frame) {
      int dark = 0;
      for (int y = 17; y < 20; ++y)
        for (int x = frame * 19; x < frame * 19 + 19; ++x)
          if (Alpha(strip, x, y) > 200 && qGray(strip.pixel(x, y)) < 90) ++dark;
      return dark;
    };
    EXPECT_EQ(darkInBottomRows(0), 0);
    EXPECT_EQ(darkInBottomRows(1), 0);
    EXPECT_GT(darkInBottomRows(2), 15);
  }
}

TEST(Pictures, ScoreIconsLeaveTheirKeyPixelTransparent) {
  // The table takes each icon's bottom-left pixel as its transparent colour.
  const QImage icons = RenderPicture("ScoreIcons");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Alpha(icons, i * 16, 15), 0) << i;
    EXPECT_EQ(Alpha(icons, i * 16 + 7, 8), 255) << i;  // and shows something
  }
}

TEST(Pictures, BackgroundUnderTheWellLeavesRoomForTheRim) {
  // The rim's rings add 9 to green and blue of the colour found at the
  // well's top-left corner five times over; those channels must not carry.
  for (QSize size : {QSize(576, 499), QSize(830, 719)}) {
    const QImage back = RenderPicture("BkGround", size, 1.0);
    for (QPoint p : {QPoint(183, 49), QPoint(265, 67)}) {
      const QRgb c = back.pixel(p);
      EXPECT_EQ(qAlpha(c), 255);
      EXPECT_LE(qGreen(c), 255 - 45) << p.x() << "," << p.y();
      EXPECT_LE(qBlue(c), 255 - 45) << p.x() << "," << p.y();
    }
  }
}

namespace {

struct Wave {
  int channels = 0, bits = 0, rate = 0;
  std::vector<qint16> samples;
};

Wave ReadWave(const QString& path) {
  Wave w;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return w;
  QDataStream in(&file);
  in.setByteOrder(QDataStream::LittleEndian);
  char tag[4];
  quint32 size;
  in.readRawData(tag, 4);
  in >> size;
  in.readRawData(tag, 4);
  if (QByteArray(tag, 4) != "WAVE") return w;
  while (!in.atEnd()) {
    in.readRawData(tag, 4);
    in >> size;
    const QByteArray id(tag, 4);
    if (id == "fmt ") {
      quint16 format, channels, align, bits;
      quint32 rate, byteRate;
      in >> format >> channels >> rate >> byteRate >> align >> bits;
      in.skipRawData(int(size) - 16);
      if (format != 1) return w;
      w.channels = channels, w.bits = bits, w.rate = int(rate);
    } else if (id == "data") {
      w.samples.resize(size / 2);
      for (qint16& s : w.samples) in >> s;
    } else {
      in.skipRawData(int(size));
    }
  }
  return w;
}

}  // namespace

TEST(Sounds, AreShortQuietPcmWithoutClicks) {
  struct Case {
    const char* file;
    int minMs, maxMs;
  };
  const Case cases[] = {
      {"move.wav", 10, 60},
      {"clear.wav", 200, 400},
      {"new.wav", 400, 800},
      {"GameOver.wav", 700, 1300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Wave w = ReadWave(QStringLiteral(GRAVOK_SOURCE_DIR "/assets/sounds/") + c.file);
    ASSERT_EQ(w.channels, 1);
    ASSERT_EQ(w.bits, 16);
    ASSERT_TRUE(w.rate == 22050 || w.rate == 44100);
    ASSERT_FALSE(w.samples.empty());
    const int ms = int(w.samples.size() * 1000 / static_cast<std::size_t>(w.rate));
    EXPECT_GE(ms, c.minMs);
    EXPECT_LE(ms, c.maxMs);
    int peak = 0;
    for (qint16 s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 32767 / 10);      // audible
    EXPECT_LT(peak, 32767 * 7 / 10);  // but modest
    // Faded in and out: the ends start and stop at silence.
    EXPECT_LT(std::abs(int(w.samples.front())), 200);
    EXPECT_LT(std::abs(int(w.samples.back())), 200);
  }
}

TEST(RuntimeFiles, SoundsAndHelpLieBesideTheExecutable) {
  const QString dir = QCoreApplication::applicationDirPath();
  for (const char* file :
       {"/WAV/move.wav", "/WAV/clear.wav", "/WAV/new.wav", "/WAV/GameOver.wav", "/hgravok.html"})
    EXPECT_TRUE(QFile::exists(dir + file)) << file;
}
