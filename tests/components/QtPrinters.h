// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <ostream>
#include <string>

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }

// Colours compared by their 8-bit channels, as text: QColor's own equality
// also compares padding that QImage::pixelColor leaves undefined.
inline std::string Hex(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }
inline std::string ColourAt(const QImage& image, int x, int y) { return Hex(image.pixelColor(x, y)); }
