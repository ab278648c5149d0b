// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SvgModule.h"

#include "files/ErrorLog.h"
#include "files/Modules.h"

namespace pictures {
namespace {

// Loaded once and kept for the rest of the run; null when it cannot be.
RenderSvgFunction LoadRenderer() {
  const QString name = QStringLiteral("gravok-svg.so");
  QString failure;
  if (const auto render =
          reinterpret_cast<RenderSvgFunction>(files::ModuleEntry(name, kRenderSvgSymbol, &failure)))
    return render;
  files::LogError(QStringLiteral("Pictures"),
                  QStringLiteral("%1 cannot be loaded (%2): pictures at this screen's "
                                 "scale are not drawn")
                      .arg(name, failure));
  return nullptr;
}

}  // namespace

QImage RenderSvgInModule(const QByteArray& svg, QSize physical) {
  static const RenderSvgFunction render = LoadRenderer();
  QImage image;
  if (render) render(svg, physical, image);
  return image;
}

}  // namespace pictures
