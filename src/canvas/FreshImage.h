// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace canvas {

// An image of that size (in pixels) and format whose memory is in place
// before the first pixel is written: the system maps all its pages in one
// call instead of one fault per page as the drawing reaches them, which on
// a virtual machine costs several times more. For the large pictures and
// buffers of the window, written whole at once. The pixels are undefined,
// as with QImage's own constructor; null where the memory is not there.
QImage FreshImage(QSize size, QImage::Format format);

}  // namespace canvas
