// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// The game's art as drawn: one SVG per picture, compiled in as
// ":/art/<name>.svg", and the catalogue of names, natural sizes and the
// sizes the build renders ahead of time. The game itself goes through
// pictures/Pictures.h; this is what that and the build's pre-renderer share.
namespace pictures::art {

// Natural size in logical pixels; an invalid size for unknown names.
QSize NaturalSize(const QString& name);

// Every picture name, in catalogue order.
QStringList Names();

// The SVG source of a catalogued picture; empty for unknown names. It is
// drawn by pictures/svg/SvgRenderer.h, in the game through the module that
// pictures/SvgModule.h loads.
QByteArray Source(const QString& name);

struct SizedPicture {
  QString Name;
  QSize Physical;
};

// What the build renders ahead of time: every picture at its natural size
// at pixel ratios 1 and 2, the background at each window size, the
// application icon at the task bar's sizes.
std::vector<SizedPicture> PrerenderedSizes();

}  // namespace pictures::art
