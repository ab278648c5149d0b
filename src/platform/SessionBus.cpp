// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionBus.h"

#include <QDBusConnection>

namespace platform {

// Qt keeps one session bus connection per process, made under a lock by
// whichever thread asks first, so the bridge's later request returns it.
std::jthread JoinSessionBus() {
  return std::jthread([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

}  // namespace platform
