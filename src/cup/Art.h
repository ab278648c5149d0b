// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>

namespace cup {

// The pictures the pages use, by their name under /art/: the game's own
// title bee and icon and the pages' honeycomb. Nothing for any other name.
std::optional<QByteArray> ArtFile(const QByteArray& name);

}  // namespace cup
