// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace cup {

// Whether a browser sent a request on behalf of a page of another site: a
// join form posted from elsewhere, or a result's address used as a
// picture's. The browser's Sec-Fetch-Site decides where it is sent; else
// Origin, which must name this server's own host (the request's Host). A
// request with neither (curl, the game's tools, an older browser's
// navigation) is taken as the visitor's own. Empty arguments stand for
// headers not sent.
bool FromAnotherSite(const QByteArray& fetchSite, const QByteArray& origin, const QByteArray& host);

}  // namespace cup
