// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pictures {

// The game's pictures are SVG sources compiled into the executable as
// ":/art/<name>.svg". The sizes the game shows at pixel ratios 1 and 2 are
// rendered when the game is built and only unpacked at start; any other
// size is rendered from the source on demand, so the art stays crisp at any
// device pixel ratio. Callers ask for each picture once and keep the image.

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

// Hands back to the system the pages of the executable that unpacking
// pictures has read (the memory counted as the game's). Call it once the
// pictures of the start are unpacked; later ones read their pages again.
void ReleasePictureArchivePages();

// Whether the build rendered it at that size and ratio ahead of time.
bool IsPrerendered(const QString& name, QSize logicalSize, qreal devicePixelRatio);

}  // namespace pictures
