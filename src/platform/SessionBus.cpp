// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionBus.h"

#include <QDBusConnection>

namespace platform {
namespace {

// Where no bus runs, the connection forks a child to launch one while this
// thread waits and the window goes on being built. The C library's fork
// makes that safe; AddressSanitizer's allocator is not, in the compilers
// this game is built with, and a child forked while another thread
// allocates can hang there before it runs the launcher. Sanitizer builds
// join the bus where the bridge asks for it, with the window waiting.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kJoinBeside = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kJoinBeside = false;
#else
constexpr bool kJoinBeside = true;
#endif
#else
constexpr bool kJoinBeside = true;
#endif

}  // namespace

// Qt keeps one session bus connection per process, made under a lock by
// whichever thread asks first, so the bridge's later request returns it.
std::jthread JoinSessionBus() {
  if (!kJoinBeside) return {};
  return std::jthread([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

}  // namespace platform
