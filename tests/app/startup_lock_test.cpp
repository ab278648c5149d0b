// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "desktop/SingleInstance.h"

namespace {

using Lock = desktop::SingleInstanceLock;
using Outcome = Lock::Outcome;

const QString kName = QStringLiteral("SelvanorRun");

// flock() locks belong to an open file, so two locks taken in one process
// stand for two copies of the game.
TEST(SingleInstanceLock, OnlyTheFirstHolderRunsUntilItLetsGo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto first = std::make_unique<Lock>(kName, dir.path());
  EXPECT_EQ(first->Result(), Outcome::Single);
  EXPECT_EQ(first->FilePath(), dir.filePath(kName));
  EXPECT_TRUE(QFile::exists(dir.filePath(kName)));

  EXPECT_EQ(Lock(kName, dir.path()).Result(), Outcome::AlreadyRunning);
  EXPECT_EQ(Lock(kName, dir.path()).Result(), Outcome::AlreadyRunning);  // a refused copy holds nothing

  first.reset();
  EXPECT_EQ(Lock(kName, dir.path()).Result(), Outcome::Single);
  // Another marker name is another game.
  const Lock again(kName, dir.path());
  EXPECT_EQ(Lock(QStringLiteral("OtherRun"), dir.path()).Result(), Outcome::Single);
}

TEST(SingleInstanceLock, AFolderThatCannotHoldTheFileMeansGoingOnAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Lock lock(kName, dir.filePath(QStringLiteral("missing/folder")));
  EXPECT_EQ(lock.Result(), Outcome::Unavailable);
}

// Programs the game starts (the web browser) must not carry the lock on
// after the game has ended.
TEST(SingleInstanceLock, ChildProcessesDoNotInheritTheLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto game = std::make_unique<Lock>(kName, dir.path());
  ASSERT_EQ(game->Result(), Outcome::Single);

  QProcess browser;
  browser.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
  ASSERT_TRUE(browser.waitForStarted());

  game.reset();
  EXPECT_EQ(Lock(kName, dir.path()).Result(), Outcome::Single);

  browser.closeWriteChannel();
  EXPECT_TRUE(browser.waitForFinished());
}

TEST(SingleInstanceLock, DefaultFolderIsTheRuntimeFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
  EXPECT_EQ(Lock::DefaultFolder(), dir.path() + '/');
  EXPECT_EQ(Lock(kName).FilePath(), dir.filePath(kName));
  if (wasSet)
    qputenv("XDG_RUNTIME_DIR", saved);
  else
    qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
