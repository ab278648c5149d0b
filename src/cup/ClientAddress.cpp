// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/ClientAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace cup {

// An IPv4 address is kept whole, an IPv6 one only by its network half.
QByteArray ClientKey(const sockaddr* address) {
  char text[INET6_ADDRSTRLEN + 3] = {};
  if (address && address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, INET6_ADDRSTRLEN);
    return QByteArray(text);
  }
  if (address && address->sa_family == AF_INET6) {
    in6_addr network = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // Zeroes bytes 8 to 15 of the 16, so addresses differing only in their lower 64 bits give one
    // key.
    std::memset(network.s6_addr + 8, 0, 8);
    inet_ntop(AF_INET6, &network, text, INET6_ADDRSTRLEN);
    return QByteArray(text) + "/64";
  }
  // A null address and any other family share this key.
  return QByteArrayLiteral("?");
}

}  // namespace cup
