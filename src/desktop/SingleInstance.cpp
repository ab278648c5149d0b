// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>

namespace desktop {

QString SingleInstanceLock::DefaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

SingleInstanceLock::SingleInstanceLock(const QString& name, const QString& folder) {
  QString dir = folder.isEmpty() ? DefaultFolder() : folder;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  path_ = dir + name;

  // O_CLOEXEC matters: a browser started from the game would otherwise
  // inherit the descriptor and keep the lock after the game has ended.
  const QByteArray native = QFile::encodeName(path_);
  do {
    fd_ = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return;  // Unavailable

  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    outcome_ = Outcome::Single;
    return;
  }
  outcome_ = errno == EWOULDBLOCK ? Outcome::AlreadyRunning : Outcome::Unavailable;
  ::close(fd_);
  fd_ = -1;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace desktop
