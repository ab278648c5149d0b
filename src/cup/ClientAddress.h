// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct sockaddr;

namespace cup {

// The client a connection counts for, in the rate limits and the caps on
// connections: an IPv4 address, or the /64 network of an IPv6 address
// (one household or machine, which may use any address of it); "?" for
// another kind of address or none.
QByteArray ClientKey(const sockaddr* address);

}  // namespace cup
