// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SessionBus.h"

#include <sys/stat.h>

#include <QDBusConnection>
#include <QFile>

namespace desktop {
namespace {

// A path as a value in a bus address: every byte outside the set the
// address syntax leaves as it is ([-0-9A-Za-z_/.\*]) goes %-escaped, so
// that no path can add keys or further addresses.
QByteArray AddressValue(const QByteArray& path) { return path.toPercentEncoding("/\\*", "~"); }

// Where no bus runs and the session has no runtime folder (see
// LaunchNoSessionBus), the connection forks a child to launch one while this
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

QByteArray AddressWithoutBusLaunch(const QByteArray& sessionAddress, const QString& runtimeDir) {
  if (!sessionAddress.isEmpty() || runtimeDir.isEmpty()) return {};
  // The bus library's own first guess: a socket there is the session's bus.
  const QByteArray socket = QFile::encodeName(runtimeDir + QStringLiteral("/bus"));
  struct stat status {};
  if (stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) return {};
  return "unix:path=" + AddressValue(socket);
}

bool LaunchNoSessionBus() {
  const QByteArray address =
      AddressWithoutBusLaunch(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
  if (address.isEmpty()) return true;
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
  return false;
}

// Qt keeps one session bus connection per process, made under a lock by
// whichever thread asks first, so the bridge's later request returns it.
std::jthread JoinSessionBus() {
  if (!kJoinBeside) return {};
  return std::jthread([] { (void)QDBusConnection::sessionBus().isConnected(); });
}

}  // namespace desktop
