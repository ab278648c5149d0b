// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

// The game's pictures are SVG sources compiled into the executable as
// ":/art/<name>.svg". They are rendered on demand at the size the screen
// needs, so the art stays crisp at any device pixel ratio. Callers render
// each picture once and keep the image.

// Renders one of the game's pictures at its natural size in logical pixels,
// for the given device pixel ratio (the image is natural size x ratio
// physical pixels with that devicePixelRatio set). Unknown names give a null
// image.
QImage RenderPicture(const QString& name, qreal devicePixelRatio = 1.0);

// Renders it at another logical size (the background is drawn over the whole
// window). An empty size or a ratio of 0 or less gives a null image.
QImage RenderPicture(const QString& name, QSize logicalSize, qreal devicePixelRatio);

// Natural size in logical pixels; an invalid size for unknown names.
QSize PictureSize(const QString& name);

// Every picture name, in catalogue order.
QStringList PictureNames();

}  // namespace platform
