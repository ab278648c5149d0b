// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/ServerFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>

namespace cup {

// Gives the server's default data folder and the SQLite address inside a folder, and reads the
// database password from a file or the environment.
QString DefaultDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/vantorel-gravok-cup-server");
}

QString DefaultDatabase(const QString& dataDir) {
  return QStringLiteral("sqlite://") + QDir(dataDir).absoluteFilePath(QStringLiteral("cup.sqlite"));
}

QString ReadPassword(const QString& passwordFile) {
  if (passwordFile.isEmpty()) return qEnvironmentVariable("PGPASSWORD");
  QFile file(passwordFile);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read the password file " + passwordFile.toStdString());
  // readLine keeps the newline, which trimming removes along with any white space around the
  // password.
  return QString::fromUtf8(file.readLine()).trimmed();
}

}  // namespace cup
