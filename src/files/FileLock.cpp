// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <thread>

namespace files {
namespace {

// Short enough that a writer waiting behind another one (whose change takes
// a few milliseconds) goes on almost at once.
constexpr std::chrono::milliseconds kRetryEvery{5};

int OpenNoFollow(const QString& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// One try; EINTR counts as a refusal the next try settles.
bool TryLock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

FileLock::FileLock(QString lockPath) : path_(std::move(lockPath)) {}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

FileLock::Result FileLock::Acquire(std::chrono::milliseconds wait) {
  if (fd_ < 0) fd_ = OpenNoFollow(path_, O_RDWR | O_CREAT, 0666);
  // A lock file made by another user (root running the tool once) locks
  // as well through a descriptor that may only read.
  if (fd_ < 0 && errno == EACCES) fd_ = OpenNoFollow(path_, O_RDONLY);
  if (fd_ < 0) return Result::NotOpened;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (!TryLock(fd_)) {
    if (errno != EWOULDBLOCK && errno != EINTR) return Result::NotOpened;
    if (std::chrono::steady_clock::now() >= deadline) return Result::Busy;
    std::this_thread::sleep_for(kRetryEvery);
  }
  return Result::Locked;
}

bool IsLockedElsewhere(const QString& path) {
  const int fd = OpenNoFollow(path, O_RDONLY);
  if (fd < 0) return false;
  const bool locked = !TryLock(fd) && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

}  // namespace files
