// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pictures {

// Draws an SVG as pictures/svg/SvgRenderer.h does, through the module
// gravok-svg.so, loaded the first time a picture is asked for at a size the
// build did not render: the game maps Qt Svg only then. Without the module
// nothing is drawn (a null image), and the failure log says so once.
QImage RenderSvgInModule(const QByteArray& svg, QSize physical);

// The module's one entry point: `image` becomes the drawing, or null.
using RenderSvgFunction = void (*)(const QByteArray& svg, QSize physical, QImage& image);
inline constexpr char kRenderSvgSymbol[] = "GravokRenderSvg";

}  // namespace pictures
