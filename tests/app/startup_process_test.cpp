// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable, started as the player would: one copy at a time.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kTimeoutMs = 15000;

// A private copy of the game: its own folder (so its settings file is its
// own) and its own runtime folder (so its lock meets no other test's).
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("game")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRAVOK_EXECUTABLE), Path("game/gravok")));
  }

  QString Path(const char* relative) const { return root.filePath(QString::fromLatin1(relative)); }

  // With no arguments the game is told to draw offscreen; with some, they
  // say what it draws on, if anything.
  std::unique_ptr<QProcess> Start(const QStringList& arguments = {}) {
    auto game = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (arguments.isEmpty()) {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
      for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(display));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("run"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Path("elsewhere/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("elsewhere/config"));
    env.insert(QStringLiteral("GRAVOK_BOXES_TO_STDERR"), QStringLiteral("1"));
    game->setProcessEnvironment(env);
    // Started from another folder: the game still keeps to its own.
    game->setWorkingDirectory(Path("elsewhere"));
    game->start(Path("game/gravok"), arguments);
    EXPECT_TRUE(game->waitForStarted(kTimeoutMs));
    return game;
  }

  // Whether the process holds a flock() on the lock file, from the kernel's
  // table of locks (taking the lock ourselves to find out would race).
  bool HoldsLock(const QProcess& game) const {
    struct stat st {};
    if (::stat(QFile::encodeName(Path("run/SelvanorRun")).constData(), &st) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QByteArray pid = QByteArray::number(game.processId());
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
      const QList<QByteArray> f = line.simplified().split(' ');
      if (f.size() >= 6 && f[1] == "FLOCK" && f[4] == pid && f[5].endsWith(inode)) return true;
    }
    return false;
  }

  // Waits until the game has taken the lock; false if it ended first.
  bool WaitUntilRunning(QProcess& game) {
    const QDeadlineTimer deadline(kTimeoutMs);
    while (!deadline.hasExpired()) {
      if (HoldsLock(game)) return true;
      if (game.state() == QProcess::NotRunning || game.waitForFinished(20)) return false;
    }
    return false;
  }

  static void Stop(QProcess& game) {
    game.kill();
    game.waitForFinished(kTimeoutMs);
  }

  QTemporaryDir root;
};

TEST_F(StartUp, ASecondCopyIsTurnedAwayAndAKilledCopyNeverBlocks) {
  auto first = Start();
  ASSERT_TRUE(WaitUntilRunning(*first)) << first->readAllStandardError().constData();

  auto second = Start();
  ASSERT_TRUE(second->waitForFinished(kTimeoutMs));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 1);
  EXPECT_TRUE(second->readAllStandardError().contains("message: Already running.\n"));
  EXPECT_EQ(first->state(), QProcess::Running);

  Stop(*first);  // kill -9: no chance to clean up
  auto third = Start();
  EXPECT_TRUE(WaitUntilRunning(*third));
  EXPECT_FALSE(third->readAllStandardError().contains("Already running."));
  Stop(*third);

  // Nothing landed in the folder the game was started from.
  EXPECT_TRUE(QDir(Path("elsewhere"))
                  .entryList({QStringLiteral("*.ini"), QStringLiteral("*.dat")}, QDir::Files)
                  .isEmpty());
}

// The command line is answered as Linux programs answer it, before the
// game looks for a display; Qt's own options still reach Qt.
TEST_F(StartUp, TheCommandLineIsAnsweredWithoutADisplay) {
  struct Case {
    QStringList arguments;
    int status;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: gravok [options]\n", ""},
      {{"--version"}, 0, "gravok " GRAVOK_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "gravok: unknown option '--bogus'; see gravok --help\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    auto game = Start(c.arguments);
    ASSERT_TRUE(game->waitForFinished(kTimeoutMs));
    EXPECT_EQ(game->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game->exitCode(), c.status);
    EXPECT_TRUE(game->readAllStandardOutput().startsWith(c.out));
    EXPECT_EQ(game->readAllStandardError(), QByteArray(c.err));
  }

  auto game = Start({QStringLiteral("-platform"), QStringLiteral("offscreen")});
  EXPECT_TRUE(WaitUntilRunning(*game)) << game->readAllStandardError().constData();
  Stop(*game);
}

}  // namespace
