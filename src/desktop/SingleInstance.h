// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace desktop {

// Keeps a second copy of the game from starting.
//
// The marker is a lock file in the user's runtime folder (the temp folder
// when there is none), locked with flock() for the life of the object. The
// kernel drops the lock when the process ends in any way, kill -9 included,
// so a crashed copy never blocks the next start. The file itself is left in
// place: removing it would let two copies lock two different files.
class SingleInstanceLock {
 public:
  enum class Outcome {
    Single,          // we hold the lock
    AlreadyRunning,  // another process holds it
    Unavailable,     // the lock file could not be opened: assume we are alone
  };

  // folder: where the lock file lives; empty for the runtime folder.
  explicit SingleInstanceLock(const QString& name, const QString& folder = QString());
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  Outcome Result() const { return outcome_; }
  const QString& FilePath() const { return path_; }

  // The user's runtime folder, or the temp folder when there is none; ends
  // with '/'.
  static QString DefaultFolder();

 private:
  QString path_;
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
};

}  // namespace desktop
