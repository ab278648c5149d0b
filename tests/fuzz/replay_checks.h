// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <string>

// What the replay fuzz target and its committed corpus check for every
// input: reading, re-playing and verifying never crash, hang or read out of
// bounds, and the invariants below hold. Empty string, or what went wrong.
namespace fuzz {

// A replay that reads writes back to text that reads as the same replay,
// with the same identity; any replay that reads re-plays (to a mismatch or
// to its end); the verdict on any bytes is a verdict, and refuses bytes that
// do not read with the reader's own reason.
std::string CheckReplay(const QByteArray& data);

}  // namespace fuzz
