/*
 * Checks which folder the settings, scores and error log go to, and where data files are looked
 * up. Each test lays out folders inside a temporary directory, names the program's and the user's
 * folder through SetDirsForTesting, and only then asks for paths. The chosen folders are state
 * shared by the whole process, so the fixture clears them after each test.
 */
#include "platform/Paths.h"

#include "../scores/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PathsTest : public ::testing::Test {
 protected:
  // Without this the next test would inherit folders that are deleted together with dir.
  void TearDown() override { platform::SetDirsForTesting(QString(), QString()); }
  QTemporaryDir dir;
};

TEST_F(PathsTest, WritableExecutableFolderHoldsTheFiles) {
  platform::SetDirsForTesting(dir.path(), dir.filePath("user"));
  // ExecutableDir() ends in a slash, so file names are appended to it directly.
  const QString exe = dir.path() + '/';
  EXPECT_EQ(platform::ExecutableDir(), exe);
  EXPECT_EQ(platform::DataDir(), exe);
  EXPECT_EQ(platform::SettingsPath(), exe + "gravok.ini");
  EXPECT_EQ(platform::ScorePath(), exe + "score.dat");
  EXPECT_EQ(platform::ErrorLogPath(), exe + "errors.log");
  // Asking for paths beside the program must not create the user's folder as a side effect.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("user")));
}

TEST_F(PathsTest, ReadOnlyExecutableFolderSendsTheFilesToTheUsersDataFolder) {
  const QString exeDir = testfiles::UnwritablePath(dir, "bin");
  const QString user = dir.filePath("home/.local/share/vantorel-gravok-cup");
  platform::SetDirsForTesting(exeDir, user);
  EXPECT_EQ(platform::SettingsPath(), user + "/gravok.ini");
  EXPECT_EQ(platform::ScorePath(), user + "/score.dat");
  EXPECT_TRUE(QFileInfo(user).isDir());  // created on first use
}

// Even a writable program folder (root writes anywhere) is left alone once
// the game is installed: its files go to the user's data folder.
TEST_F(PathsTest, InstalledGameKeepsItsFilesInTheUsersDataFolder) {
  const QString bin = dir.filePath("prefix/bin");
  QDir().mkpath(bin);
  // The share folder next to bin is what makes this tree an installed one; bin itself stays
  // writable.
  QDir().mkpath(dir.filePath("prefix/share/vantorel-gravok-cup"));
  const QString user = dir.filePath("user");
  platform::SetDirsForTesting(bin, user);
  EXPECT_EQ(platform::SettingsPath(), user + "/gravok.ini");
}

TEST_F(PathsTest, DataFilesBesideTheExecutableThenInTheInstalledFolder) {
  const QString bin = dir.filePath("prefix/bin");
  const QString share = dir.filePath("prefix/share/vantorel-gravok-cup");
  QDir().mkpath(bin);
  QDir().mkpath(share + "/WAV");
  testfiles::WriteAll(share + "/WAV/move.wav", "RIFF");
  testfiles::WriteAll(share + "/hgravok.html", "<html>");
  // The page exists in both places, so finding it shows which is searched first; the sound exists
  // only in the shared folder and shows the second step.
  testfiles::WriteAll(bin + "/hgravok.html", "<html>");
  platform::SetDirsForTesting(bin, dir.filePath("user"));

  EXPECT_EQ(platform::FindDataFile("hgravok.html"), bin + "/hgravok.html");
  EXPECT_EQ(platform::FindDataFile("WAV/move.wav"), share + "/WAV/move.wav");
  // A file in neither place gives an empty string, not a path to something that does not exist.
  EXPECT_EQ(platform::FindDataFile("WAV/none.wav"), QString());
}

}  // namespace
