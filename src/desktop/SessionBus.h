// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <thread>

namespace desktop {

// Where the session runs no bus, the first connection would fork a helper
// to launch one for this game alone, and nothing that reads the game's
// accessibility tree could be listening on a bus that did not exist when it
// started. This points the bus library at the session's own bus socket
// instead, so a connection finds no bus at once. It sets the environment:
// call it first thing in main, before any thread starts. False where it
// found no bus; true where one may run.
[[nodiscard]] bool LaunchNoSessionBus();

// The address LaunchNoSessionBus gives, from the session's bus address and
// its runtime folder: empty where a bus may run (an address is set, or a
// socket lies at the session's bus path) or where there is no runtime
// folder to point at.
QByteArray AddressWithoutBusLaunch(const QByteArray& sessionAddress, const QString& runtimeDir);

// The desktop's accessibility bridge joins the session bus the first time a
// widget reports a change (the first label's text), and the window waits for
// it: a handshake with the bus on a desktop, and where none runs and
// LaunchNoSessionBus found no runtime folder, an attempt to launch one.
// Started as soon as the application object exists, the
// thread makes that connection while the window is built; the bridge then
// finds it made. It must be joined before the application object goes. In
// builds with AddressSanitizer no thread is started. Where
// LaunchNoSessionBus found no bus, the bridge's own attempt fails at once:
// a thread would only take time from the window.
std::jthread JoinSessionBus();

}  // namespace desktop
