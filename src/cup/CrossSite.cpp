// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/CrossSite.h"

namespace cup {

bool FromAnotherSite(const QByteArray& fetchSite, const QByteArray& origin, const QByteArray& host) {
  if (!fetchSite.isEmpty()) {
    // "none" is the visitor's own act: an address typed, a bookmark, or
    // one the game handed to the browser. A sibling host ("same-site") may
    // be anyone's.
    return fetchSite != "same-origin" && fetchSite != "none";
  }
  if (origin.isEmpty()) return false;
  // "scheme://host[:port]"; a browser leaves out the scheme's own port, as
  // a client does in Host. "null" (a sandboxed frame, a file) has no host.
  const qsizetype authority = origin.indexOf("://");
  if (authority < 0 || host.isEmpty()) return true;
  return origin.sliced(authority + 3).compare(host, Qt::CaseInsensitive) != 0;
}

}  // namespace cup
