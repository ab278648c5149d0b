// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace cup {

// Sends every log message to standard error as one line:
//   2026-12-15T11:00:00.123Z info cup: player joined: 12
// dropping messages below the given level. Line breaks inside a message
// are shown as "\n" so that one event stays one line.
void InstallLog(QtMsgType least);

}  // namespace cup
