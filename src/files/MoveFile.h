// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace files {

enum class MoveResult {
  Moved,
  NoSource,      // there is nothing to move
  TargetExists,  // the target is kept; the source stays where it was
  Failed,        // the source stays where it was; no partial target remains
};

// Moves a file to a new path, possibly on another file system, without ever
// replacing an existing target. The target appears in one step, complete:
// a crash at any moment leaves the source, or the target, or both.
MoveResult MoveFileNoReplace(const QString& from, const QString& to);

}  // namespace files
