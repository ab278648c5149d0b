/*
 * Decides which folders the game reads from and writes to. ExecutableDir is the base: DataDir
 * returns it or falls back to the user's data folder, and the settings, score and log paths are
 * built on DataDir, so the choice is made afresh on each call. The test overrides are shared state
 * behind one mutex, and a non-empty one wins over the system's answer.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace platform {
namespace {

// The folder name under the data folders, fixed so the game and its tools
// agree whatever application name each of them sets.
const QString kAppFolder = QStringLiteral("vantorel-gravok-cup");

struct Overrides {
  QMutex mutex;
  QString exeDir;
  QString userDataDir;
};

Overrides& TestDirs() {
  static Overrides o;
  return o;
}

QString WithSlash(QString dir) {
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

QString UserDataDir() {
  {
    QMutexLocker lock(&TestDirs().mutex);
    // An override is used as it is, without kAppFolder appended, unlike the system location below.
    if (!TestDirs().userDataDir.isEmpty()) return WithSlash(TestDirs().userDataDir);
  }
  return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + kAppFolder + '/';
}

}  // namespace

QString ExecutableDir() {
  {
    QMutexLocker lock(&TestDirs().mutex);
    if (!TestDirs().exeDir.isEmpty()) return WithSlash(TestDirs().exeDir);
  }
  if (QCoreApplication::instance()) return WithSlash(QCoreApplication::applicationDirPath());
  // Without an application object Qt can't name the folder, so the kernel's link is resolved: an
  // executable at /opt/game/run gives /opt/game/.
  return WithSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

namespace {

// An installed game (<prefix>/bin beside <prefix>/share/vantorel-gravok-cup)
// never writes into its program folder, even when it could (run as root).
bool IsInstalledLayout(const QString& exeDir) {
  // For /usr/bin/ this tests /usr/bin/../share/vantorel-gravok-cup, which is
  // /usr/share/vantorel-gravok-cup.
  return QFileInfo(exeDir + QStringLiteral("../share/") + kAppFolder).isDir();
}

}  // namespace

QString DataDir() {
  const QString exeDir = ExecutableDir();
  if (QFileInfo(exeDir).isWritable() && !IsInstalledLayout(exeDir)) return exeDir;
  const QString userDir = UserDataDir();
  QDir().mkpath(userDir);
  return userDir;
}

QString SettingsPath() { return DataDir() + QStringLiteral("gravok.ini"); }
QString ScorePath() { return DataDir() + QStringLiteral("score.dat"); }
QString ErrorLogPath() { return DataDir() + QStringLiteral("errors.log"); }

QString FindDataFile(const QString& relative) {
  const QString exeDir = ExecutableDir();
  // Order matters: a file beside the executable hides an installed one of the same relative name.
  for (const QString& candidate : {exeDir + relative, exeDir + QStringLiteral("../share/") + kAppFolder + '/' + relative}) {
    if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).absoluteFilePath();
  }
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, kAppFolder + '/' + relative);
}

void SetDirsForTesting(const QString& exeDir, const QString& userDataDir) {
  // Both folders change under one lock, but each is read under its own.
  QMutexLocker lock(&TestDirs().mutex);
  TestDirs().exeDir = exeDir;
  TestDirs().userDataDir = userDataDir;
}

}  // namespace platform
