// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace platform {

// The desktop's accessibility bridge joins the session bus the first time a
// widget reports a change (the first label's text), and the window waits for
// it: a handshake with the bus on a desktop, and where none runs, an attempt
// to launch one. Started as soon as the application object exists, the
// thread makes that connection while the window is built; the bridge then
// finds it made. It must be joined before the application object goes. In
// builds with AddressSanitizer no thread is started.
std::jthread JoinSessionBus();

}  // namespace platform
