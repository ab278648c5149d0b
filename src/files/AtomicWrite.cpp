// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AtomicWrite.h"

#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>

namespace files {
namespace {

// A temporary file this old is no longer being written: a save takes
// milliseconds. Younger ones may belong to a writer that does not lock.
constexpr qint64 kLeftoverAgeSeconds = 60;

// Whether name is that of a temporary file of target: target, a dot and six
// random letters. Names whose six letters are all of one case are taken for
// the player's own ("score.dat.backup"): only 1 in 32 random names are, and
// those few leftovers are not worth a player's copy.
bool IsLeftoverName(const QString& name, const QString& target) {
  static const QRegularExpression sixLetters(QStringLiteral("^[A-Za-z]{6}$"));
  if (!name.startsWith(target + QLatin1Char('.'))) return false;
  const QString random = name.mid(target.size() + 1);
  return sixLetters.match(random).hasMatch() && random != random.toLower() && random != random.toUpper();
}

// Removes what crashed saves left of the file at path: the new contents were
// written to a temporary file beside it, and the rename never came. A writer
// holds an flock on its temporary file while it writes, so a locked one is
// still in use whatever its age.
void RemoveLeftovers(const QString& path) {
  const QFileInfo target(path);
  const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds);
  const QDir folder = target.absoluteDir();
  const QFileInfoList candidates =
      folder.entryInfoList({target.fileName() + QStringLiteral(".??????")},
                           QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
  for (const QFileInfo& file : candidates) {
    if (!IsLeftoverName(file.fileName(), target.fileName())) continue;
    if (file.lastModified().toUTC() > cutoff) continue;
    if (IsLockedElsewhere(file.filePath())) continue;
    QFile::remove(file.filePath());
  }
}

// Makes the rename itself durable: until the folder is synced, a power cut
// may bring back the old name (or no file at all on some file systems).
// A failure is not reported: the new file is in place either way, and some
// file systems refuse to sync a folder at all.
void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  if (info.exists() && !info.isWritable()) return WriteResult::NotOpened;
  // First, so that the space they hold is free for the new file.
  RemoveLeftovers(path);
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in the count: through
  // the buffer Qt drops the shortfall and commit() still reports success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteResult::NotOpened;
  // Marks the temporary file as in use for RemoveLeftovers of other writers.
  ::flock(file.handle(), LOCK_EX | LOCK_NB);
  // Leaving without commit() removes the temporary file.
  if (file.write(bytes) != bytes.size()) return WriteResult::WriteFailed;
  if (!file.commit()) return WriteResult::WriteFailed;
  SyncFolder(info.absolutePath());
  return WriteResult::Written;
}

}  // namespace files
