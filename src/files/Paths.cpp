// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Paths.h"

#include "files/ErrorLog.h"
#include "files/MoveFile.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace files {
namespace {

// The folder name under the user's and the system's folders, fixed so the
// game and its tools agree whatever application name each of them sets.
const QString kAppFolder = QStringLiteral("vantorel-gravok-cup");

// Where an installed game's read-only files lie, relative to the folder of
// its executable: Debian's place for games (/usr/games beside
// /usr/share/games/...), then the common one (<prefix>/bin beside
// <prefix>/share/...).
const QString kInstalledDataDirs[] = {
    QStringLiteral("../share/games/") + kAppFolder + '/',
    QStringLiteral("../share/") + kAppFolder + '/',
};

const QString kSettingsName = QStringLiteral("gravok.ini");
const QString kScoreName = QStringLiteral("score.dat");
const QString kErrorLogName = QStringLiteral("errors.log");

QString WithSlash(QString dir) {
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

// The folders Seams::Folders puts in place; empty strings where it puts none.
platform::GameFolders FolderSeam() {
  return platform::ActiveSeam(&platform::Seams::Folders).value_or(platform::GameFolders{});
}

QString TestUserRoot() { return FolderSeam().UserRoot; }

// One of the user's base folders: the variable's value when it names an
// absolute path, otherwise the default under the home folder.
QString BaseDir(const char* variable, const QString& underHome) {
  const QString value = qEnvironmentVariable(variable);
  if (QDir::isAbsolutePath(value)) return WithSlash(value);
  return WithSlash(QDir::homePath()) + underHome;
}

enum class UserDir { Config, Data, State };

// The game's folder inside one of the user's base folders, without creating it.
QString UserFolder(UserDir which) {
  const QString root = TestUserRoot();
  QString base;
  switch (which) {
    case UserDir::Config:
      base = root.isEmpty() ? BaseDir("XDG_CONFIG_HOME", QStringLiteral(".config/"))
                            : WithSlash(root) + QStringLiteral("config/");
      break;
    case UserDir::Data:
      base = root.isEmpty() ? BaseDir("XDG_DATA_HOME", QStringLiteral(".local/share/"))
                            : WithSlash(root) + QStringLiteral("data/");
      break;
    case UserDir::State:
      base = root.isEmpty() ? BaseDir("XDG_STATE_HOME", QStringLiteral(".local/state/"))
                            : WithSlash(root) + QStringLiteral("state/");
      break;
  }
  return base + kAppFolder + '/';
}

// The installed game never writes into its program folder, even when it
// could (run as root).
bool IsInstalledLayout(const QString& exeDir) {
  for (const QString& data : kInstalledDataDirs)
    if (QFileInfo(exeDir + data).isDir()) return true;
  return false;
}

// The folder of one of the game's own files, created on first use.
QString FileDir(UserDir which) {
  if (IsPortable()) return ExecutableDir();
  QString dir = UserFolder(which);
  QDir().mkpath(dir);
  return dir;
}

// The folder of the program running, whatever Seams::Folders says.
QString RunningExecutableDir() {
  if (QCoreApplication::instance()) return WithSlash(QCoreApplication::applicationDirPath());
  return WithSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

}  // namespace

QString ExecutableDir() {
  if (const QString exeDir = FolderSeam().ExeDir; !exeDir.isEmpty()) return WithSlash(exeDir);
  return RunningExecutableDir();
}

QStringList ModuleCandidates(const QString& fileName) {
  const QString exeDir = RunningExecutableDir();
  return {exeDir + fileName, exeDir + QStringLiteral(GRAVOK_MODULE_DIR_FROM_BIN "/") + fileName};
}

bool IsPortable() {
  const QString exeDir = ExecutableDir();
  return QFileInfo(exeDir).isWritable() && !IsInstalledLayout(exeDir);
}

QString SettingsPath() { return FileDir(UserDir::Config) + kSettingsName; }
QString ScorePath() { return FileDir(UserDir::Data) + kScoreName; }
QString ErrorLogPath() { return FileDir(UserDir::State) + kErrorLogName; }

QString FindDataFile(const QString& relative) {
  const QString exeDir = ExecutableDir();
  QStringList candidates{exeDir + relative};
  for (const QString& data : kInstalledDataDirs) candidates << exeDir + data + relative;
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).absoluteFilePath();
  }
  for (const QString& folder : {QStringLiteral("games/") + kAppFolder, kAppFolder}) {
    QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, folder + '/' + relative);
    if (!found.isEmpty()) return found;
  }
  return {};
}

void MoveOldUserFiles() {
  if (IsPortable()) return;
  const QString oldDir = UserFolder(UserDir::Data);
  const struct {
    QString name;
    UserDir to;
  } moves[] = {{kSettingsName, UserDir::Config}, {kErrorLogName, UserDir::State}};
  for (const auto& move : moves) {
    if (!QFileInfo::exists(oldDir + move.name)) continue;
    const QString newDir = UserFolder(move.to);
    QDir().mkpath(newDir);
    // A file that cannot move stays where it was; the log says where, so the
    // player can move it by hand.
    if (MoveFileNoReplace(oldDir + move.name, newDir + move.name) == MoveResult::Failed)
      LogError(QStringLiteral("files::MoveOldUserFiles"),
               QStringLiteral("cannot move %1 to %2").arg(oldDir + move.name, newDir));
  }
}

}  // namespace files
