// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <string>

// What the fuzz targets and the committed corpus check for every input:
// nothing may crash, hang or read out of bounds, and the invariants below
// must hold. Each returns an empty string, or what went wrong.
namespace fuzz {

// Loading keeps only well-formed records in their own game type's list;
// saving and loading again gives the same lists; sorting, listing and
// publishing any kept record work.
std::string CheckScoreFile(const QByteArray& data);

// The settings text reads back byte for byte; adding any player name or
// erasing the names changes no other section; a written value reads back.
std::string CheckSettingsFile(const QByteArray& data);

}  // namespace fuzz
