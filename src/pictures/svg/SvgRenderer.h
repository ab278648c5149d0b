// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "pictures/sources/PictureSources.h"

// The one place the art's SVG is drawn: by the build's pre-renderer, by the
// tests, and in the game by the module pictures/SvgModule.h loads (so that
// Qt Svg is mapped only into a game that shows a picture at a size the build
// did not render).
namespace pictures::art {

// Draws an SVG stretched over exactly `physical` pixels (premultiplied ARGB,
// device pixel ratio 1). A null image for an SVG that does not parse or an
// empty size.
QImage RenderSvg(const QByteArray& svg, QSize physical);

// A catalogued picture drawn from its source; a null image for unknown names.
// Its callers link gravok_picture_sources too (the module does not: it is
// handed the source).
inline QImage RenderSource(const QString& name, QSize physical) { return RenderSvg(Source(name), physical); }

}  // namespace pictures::art
