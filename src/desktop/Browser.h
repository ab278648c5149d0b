// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace desktop {

// Whether the address is one the game hands to a browser: http or https
// with a host.
bool IsWebAddress(const QString& address);

// Opens a web address in the player's browser. Only http and https
// addresses are ever opened. When no browser can be started, the address is
// shown in a dialog from which it can be copied. Returns whether the
// address was handed to a browser. Seams::Browser replaces the browser.
bool OpenWebAddress(QWidget* parent, const QString& address);

}  // namespace desktop
