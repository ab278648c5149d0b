// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/MoveFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace files {
namespace {

bool Exists(const QByteArray& path) {
  struct stat st;
  return ::lstat(path.constData(), &st) == 0;
}

bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// Copies `from` into a new file beside `to` and flushes it to the disk.
// Returns the new file's name, or an empty array (and no file) on failure.
QByteArray CopyBeside(const QByteArray& from, const QByteArray& to) {
  const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return {};
  QByteArray temp = to + ".moving-XXXXXX";
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    ::close(in);
    return {};
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!WriteAll(out, buffer, n)) {
      ok = false;
      break;
    }
  }
  struct stat st;
  if (ok && ::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 07777);
  ok = ok && ::fsync(out) == 0;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) {
    ::unlink(temp.constData());
    return {};
  }
  return temp;
}

// The target lies on another file system (or one that cannot rename without
// replacing): a complete copy is put in place under the target's name, and
// only then is the source removed.
MoveResult MoveByCopy(const QByteArray& from, const QByteArray& to) {
  const QByteArray temp = CopyBeside(from, to);
  if (temp.isEmpty()) return MoveResult::Failed;
  bool placed = ::link(temp.constData(), to.constData()) == 0;
  const int linkError = placed ? 0 : errno;
  if (!placed && linkError != EEXIST && !Exists(to)) {
    // A file system without hard links: the small window between the test
    // and the rename is accepted there.
    placed = ::rename(temp.constData(), to.constData()) == 0;
  }
  ::unlink(temp.constData());  // a no-op after the rename
  if (!placed) return linkError == EEXIST || Exists(to) ? MoveResult::TargetExists : MoveResult::Failed;
  ::unlink(from.constData());
  return MoveResult::Moved;
}

}  // namespace

MoveResult MoveFileNoReplace(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (!Exists(source)) return MoveResult::NoSource;
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
    return MoveResult::Moved;
  switch (errno) {
    case EEXIST: return MoveResult::TargetExists;
    case EXDEV:   // another file system
    case EINVAL:  // a file system that does not know "no replace"
    case ENOSYS: return MoveByCopy(source, target);
    default: return MoveResult::Failed;
  }
}

}  // namespace files
