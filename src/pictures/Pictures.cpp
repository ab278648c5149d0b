// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Pictures.h"

#include <QResource>
#include <QtMath>

#include "canvas/Pages.h"
#include "pictures/PicturesAhead.h"
#include "pictures/PrerenderedPictures.h"
#include "pictures/SvgModule.h"
#include "pictures/sources/PictureSources.h"

// The pictures the build rendered ahead of time (assets/CMakeLists.txt),
// compiled into a static library's resources like the art itself.
static void EnsurePrerenderedResources() {
  static const bool once = [] {
    Q_INIT_RESOURCE(prerendered);
    return true;
  }();
  (void)once;
}

namespace pictures {

// Stored uncompressed, so the archive is read where the executable is
// mapped; only the pictures asked for are unpacked.
QByteArrayView PrerenderedBytes() {
  static const QByteArrayView bytes = [] {
    EnsurePrerenderedResources();
    const QResource resource(QStringLiteral(":/prerendered/pictures.raster"));
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
  }();
  return bytes;
}

const RasterArchive& Prerendered() {
  static const RasterArchive archive(PrerenderedBytes());
  return archive;
}

QSize PhysicalSize(QSize logicalSize, qreal devicePixelRatio) {
  return {qMax(1, qRound(logicalSize.width() * devicePixelRatio)),
          qMax(1, qRound(logicalSize.height() * devicePixelRatio))};
}

QSize PictureSize(const QString& name) { return art::NaturalSize(name); }

QStringList PictureNames() { return art::Names(); }

QImage RenderPicture(const QString& name, qreal devicePixelRatio) {
  return RenderPicture(name, PictureSize(name), devicePixelRatio);
}

QImage RenderPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
  if (PictureSize(name).isEmpty() || logicalSize.isEmpty() || !(devicePixelRatio > 0)) return {};
  const QSize physical = PhysicalSize(logicalSize, devicePixelRatio);
  // The same pixels either way: the archive holds what the SVG renderer drew
  // at this size when the game was built.
  QImage image = PicturesAhead::Take(name, physical);
  if (image.isNull()) image = Prerendered().Find(name, physical);
  if (image.isNull()) image = RenderSvgInModule(art::Source(name), physical);
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

void ReleasePictureArchivePages() {
  // The archive lies in the executable's read-only data, a private mapping of
  // its file that is never written: pages dropped here are read again from
  // the file should another picture be asked for. Only whole pages inside the
  // archive are given up.
  const QByteArrayView bytes = PrerenderedBytes();
  canvas::DropPagesWithin(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

bool IsPrerendered(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
  return Prerendered().Contains(name, PhysicalSize(logicalSize, devicePixelRatio));
}

}  // namespace pictures
