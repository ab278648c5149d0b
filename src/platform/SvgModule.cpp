// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SvgModule.h"

#include <QLibrary>

#include "platform/ErrorLog.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// Loaded once and kept for the rest of the run; null when it cannot be.
RenderSvgFunction LoadRenderer() {
  const QString name = QStringLiteral("gravok-svg.so");
  QString failure;
  for (const QString& path : ModuleCandidates(name)) {
    QLibrary module(path);
    if (!module.load()) {
      if (failure.isEmpty()) failure = module.errorString();
      continue;
    }
    if (const auto render = reinterpret_cast<RenderSvgFunction>(module.resolve(kRenderSvgSymbol)))
      return render;
    failure = module.errorString();
  }
  LogError(QStringLiteral("Pictures"), QStringLiteral("%1 cannot be loaded (%2): pictures at this screen's "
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

}  // namespace platform
