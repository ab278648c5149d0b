// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <array>

// The art is compiled into this static library's resources. Registering them
// explicitly, as Qt asks of resources in static libraries, costs nothing where
// the build has linked them in already.
static void EnsureArtResources() {
  static const bool once = [] {
    Q_INIT_RESOURCE(art);
    return true;
  }();
  (void)once;
}

namespace platform {
namespace {

struct Entry {
  const char* name;
  int width;
  int height;
};

// Natural sizes. The window's layout numbers follow from these, so every SVG
// must declare exactly this size (checked by the tests).
// clang-format off
constexpr std::array kCatalogue{
    Entry{"BkGround", 389, 291},
    Entry{"Bee", 150, 106},
    Entry{"imEyeLeft", 14, 14},
    Entry{"imEyeRight", 14, 14},
    Entry{"btHelp", 16, 16},
    Entry{"btHide", 16, 16},
    Entry{"btClose", 16, 16},
    Entry{"HexFill", 30, 26},
    Entry{"HexEmpty", 30, 26},
    Entry{"HexDel", 30, 26},
    Entry{"HexEmptyPreview", 30, 26},
    Entry{"ClassicFill", 20, 20},
    Entry{"ClassicEmpty", 20, 20},
    Entry{"ClassicDel", 20, 20},
    Entry{"ClassicEmptyPreview", 20, 20},
    Entry{"imgNew", 200, 45},
    Entry{"imgOption", 200, 44},
    Entry{"imgScore", 200, 44},
    Entry{"imgSound", 200, 44},
    Entry{"imgPause", 200, 44},
    Entry{"imgDrop", 200, 44},
    Entry{"imgHex4", 57, 20},
    Entry{"imgClass4", 57, 20},
    Entry{"imgHex5", 57, 20},
    Entry{"imgClass5", 57, 20},
    Entry{"TitleBee", 200, 100},
    Entry{"ScoreIcons", 80, 16},
    Entry{"btDelGlyph", 20, 20},
    Entry{"btInternetGlyph", 20, 20},
    Entry{"AppIcon", 256, 256},
};
// clang-format on

const Entry* Find(const QString& name) {
  for (const Entry& e : kCatalogue)
    if (name == QLatin1String(e.name)) return &e;
  return nullptr;
}

}  // namespace

QSize PictureSize(const QString& name) {
  const Entry* e = Find(name);
  return e ? QSize(e->width, e->height) : QSize();
}

QStringList PictureNames() {
  QStringList names;
  for (const Entry& e : kCatalogue) names << QLatin1String(e.name);
  return names;
}

QImage RenderPicture(const QString& name, qreal devicePixelRatio) {
  return RenderPicture(name, PictureSize(name), devicePixelRatio);
}

QImage RenderPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
  if (!Find(name) || logicalSize.isEmpty() || !(devicePixelRatio > 0)) return {};
  EnsureArtResources();
  QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
  if (!renderer.isValid()) return {};

  // Whole physical pixels; the drawing is stretched over all of them so that
  // the picture's edges fall on pixel edges at every ratio.
  const QSize physical(qMax(1, qRound(logicalSize.width() * devicePixelRatio)),
                       qMax(1, qRound(logicalSize.height() * devicePixelRatio)));
  QImage image(physical, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(physical)));
  }
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

}  // namespace platform
