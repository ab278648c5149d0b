// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session bus address given where a session runs no bus: only then, and
// never one a folder's name could change the meaning of.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "desktop/SessionBus.h"

namespace {

using desktop::AddressWithoutBusLaunch;

// A listening socket at path, as a session's bus daemon keeps one.
class BusSocket {
 public:
  explicit BusSocket(const QString& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BusSocket() {
    if (fd_ >= 0) close(fd_);
  }
  BusSocket(const BusSocket&) = delete;
  BusSocket& operator=(const BusSocket&) = delete;
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

TEST(SessionBus, AnAddressIsGivenOnlyWhereNoBusCanBeFound) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QByteArray none = "unix:path=" + QFile::encodeName(runtime.path()) + "/bus";

  // No address and nothing at the bus path: the launch is headed off.
  EXPECT_EQ(AddressWithoutBusLaunch({}, runtime.path()), none);
  // An address the session set is the session's business.
  EXPECT_TRUE(AddressWithoutBusLaunch("unix:path=/run/user/1000/bus", runtime.path()).isEmpty());
  // No runtime folder: nowhere to point the library at.
  EXPECT_TRUE(AddressWithoutBusLaunch({}, {}).isEmpty());

  // A plain file at the bus path is no bus; a socket there is one.
  QFile file(runtime.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(AddressWithoutBusLaunch({}, runtime.path()), none);
  ASSERT_TRUE(file.remove());
  const BusSocket bus(runtime.filePath(QStringLiteral("bus")));
  ASSERT_TRUE(bus.Bound());
  EXPECT_TRUE(AddressWithoutBusLaunch({}, runtime.path()).isEmpty());
}

TEST(SessionBus, FolderNamesCannotAddToTheAddress) {
  // Commas, semicolons and equals signs would start keys or addresses of
  // their own; spaces and other bytes are escaped as well.
  EXPECT_EQ(AddressWithoutBusLaunch({}, QStringLiteral("/tmp/a,guid=1;tcp:host=x y")),
            "unix:path=/tmp/a%2Cguid%3D1%3Btcp%3Ahost%3Dx%20y/bus");
  EXPECT_EQ(AddressWithoutBusLaunch({}, QStringLiteral("/run/user/1000")), "unix:path=/run/user/1000/bus");
  EXPECT_EQ(AddressWithoutBusLaunch({}, QStringLiteral("/tmp/~x")), "unix:path=/tmp/%7Ex/bus");
}

}  // namespace
