// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The gravok-svg module's entry point: the art's SVG drawn for the game.
#include <QtGlobal>
#include <type_traits>

#include "pictures/SvgModule.h"
#include "pictures/svg/SvgRenderer.h"

extern "C" Q_DECL_EXPORT void GravokRenderSvg(const QByteArray& svg, QSize physical, QImage& image) {
  image = pictures::art::RenderSvg(svg, physical);
}

static_assert(std::is_same_v<decltype(&GravokRenderSvg), pictures::RenderSvgFunction>);
