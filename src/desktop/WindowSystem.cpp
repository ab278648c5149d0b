// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowSystem.h"

#include <QGuiApplication>

namespace desktop {
namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool CanPlaceWindows() { return !OnWayland(); }

bool MaskShapesPicture() { return !OnWayland(); }

}  // namespace desktop
