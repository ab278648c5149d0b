// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every picture at the sizes the game shows it and writes them as
// one raster archive:
//
//   gravok-prerender OUTPUT
//
// Needs no screen (the build runs it on Qt's offscreen platform).
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <vector>

#include "pictures/sources/PictureSources.h"
#include "pictures/sources/RasterArchive.h"
#include "pictures/svg/SvgRenderer.h"

int main(int argc, char** argv) {
  const QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: gravok-prerender OUTPUT\n");
    return 2;
  }

  std::vector<pictures::RasterArchive::Picture> pictures;
  for (const pictures::art::SizedPicture& p : pictures::art::PrerenderedSizes()) {
    QImage image = pictures::art::RenderSource(p.Name, p.Physical);
    if (image.isNull()) {
      std::fprintf(stderr, "gravok-prerender: %s does not render\n", qPrintable(p.Name));
      return 1;
    }
    pictures.push_back({p.Name, std::move(image)});
  }
  const QByteArray archive = pictures::RasterArchive::Pack(pictures);

  QSaveFile out(args[1]);
  if (archive.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(archive) != archive.size() ||
      !out.commit()) {
    std::fprintf(stderr, "gravok-prerender: cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
