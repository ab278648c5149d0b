// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

enum class WriteResult {
  Written,
  NotOpened,    // the file is read-only, or no new file can be made in its folder
  WriteFailed,  // writing or renaming failed (a full disk, a size limit)
};

// Replaces the file's contents in one step: the bytes go to a new file beside
// it, which is renamed over the old one only when every byte was written.
// On failure the old file is left as it was and no temporary file remains.
// After the rename the folder is synced, so the new name survives a power
// cut. Temporary files of this path that a crashed save left behind ("NAME."
// and six random letters), older than a minute and not locked by a writer,
// are removed first.
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace files
