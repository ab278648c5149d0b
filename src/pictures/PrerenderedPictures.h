// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSize>

#include "pictures/sources/RasterArchive.h"

// Inside the pictures library: the archive the build rendered, shared by the
// pictures asked for now and those unpacked ahead.
namespace pictures {

// The archive's bytes, where the executable is mapped.
QByteArrayView PrerenderedBytes();
const RasterArchive& Prerendered();

// Whole physical pixels; the drawing is stretched over all of them so that
// the picture's edges fall on pixel edges at every ratio.
QSize PhysicalSize(QSize logicalSize, qreal devicePixelRatio);

}  // namespace pictures
