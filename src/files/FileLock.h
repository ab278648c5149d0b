// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>

namespace files {

// An exclusive advisory lock (flock) on a lock file, held from a successful
// Acquire() until the object dies. Writers that share a file agree to hold
// the lock of its lock file for the whole of a change; the kernel releases
// it when the process ends, however it ends, so a crash never leaves a file
// locked. The lock file is created when missing and never removed: removing
// it would let a waiting writer lock a file that is no longer the one the
// next writer creates.
class FileLock {
 public:
  enum class Result {
    Locked,
    Busy,       // another writer held it for the whole wait
    NotOpened,  // the lock file cannot be created or opened (e.g. a read-only folder)
  };

  explicit FileLock(QString lockPath);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Tries at once and then every few milliseconds until `wait` has passed.
  Result Acquire(std::chrono::milliseconds wait);

 private:
  QString path_;
  int fd_ = -1;
};

// True when another open file holds an flock on the file at path. False when
// it is free or cannot be opened.
bool IsLockedElsewhere(const QString& path);

}  // namespace files
