// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Paths.h"
#include "platform/Seams.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Gives each test a temporary folder tree and points the game's folders into it through the seams.
// A test lays out the tree with Install or by hand, calls SetDirsForTesting, and then asks the
// files functions for paths; the answers follow from the folders set last and from what exists on
// disk at that moment.
class PathsTest : public ::testing::Test {
 protected:
  // Puts the executable's folder and the user's folders elsewhere for the
  // test; an empty string keeps the real one.
  void SetDirsForTesting(const QString& exeDir, const QString& userRoot) {
    // Both folders are replaced together, so a second call in the same test fully overrides the
    // first, as PortableCopyMovesNothing relies on.
    seams->Folders = platform::GameFolders{exeDir, userRoot};
  }

  // A game installed under prefix/<binDir> with its read-only files in
  // prefix/<dataDir>; returns the executable's folder.
  QString Install(const QString& binDir, const QString& dataDir) {
    // mkpath makes missing parents and accepts a folder that is already there, so several layouts
    // can be installed under the same prefix in one test.
    QDir().mkpath(dir.filePath("prefix/" + binDir));
    QDir().mkpath(dir.filePath("prefix/" + dataDir));
    return dir.filePath("prefix/" + binDir);
  }

  QTemporaryDir dir;
  // Declared after dir and so destroyed before it: the seams object goes while the temporary
  // folders still exist.
  platform::ScopedSeams seams;
};

TEST_F(PathsTest, PortableCopyKeepsItsFilesBesideTheExecutable) {
  // The executable's folder is writable and no installed data folder lies near it, which is what
  // makes this copy portable.
  SetDirsForTesting(dir.path(), dir.filePath("user"));
  // ExecutableDir ends with a slash, so file names are appended to it directly.
  const QString exe = dir.path() + '/';
  EXPECT_TRUE(files::IsPortable());
  EXPECT_EQ(files::ExecutableDir(), exe);
  EXPECT_EQ(files::SettingsPath(), exe + "gravok.ini");
  EXPECT_EQ(files::ScorePath(), exe + "score.dat");
  EXPECT_EQ(files::ErrorLogPath(), exe + "errors.log");
  // Asking for the paths of a portable copy must not create the user's folders as a side effect.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("user")));
}

// An installed game, and a copy whose folder is not writable, keep their
// files in the user's folders. An installed game does so even when its
// program folder is writable (root writes anywhere).
TEST_F(PathsTest, InstalledOrReadOnlyGameUsesTheUsersFolders) {
  // The Install calls run while the array is built, so both layouts are already on disk when the
  // first case is checked.
  const struct {
    const char* what;
    QString exeDir;
  } cases[] = {
      {"Debian games layout", Install("games", "share/games/vantorel-gravok-cup")},
      {"common layout", Install("bin", "share/vantorel-gravok-cup")},
      {"read-only folder", testfiles::UnwritablePath(dir, "bin")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a user folder of its own, such as "user-common layout". With a shared one,
    // folders created by the first case would satisfy the isDir checks of the later ones.
    const QString user = dir.filePath(QStringLiteral("user-") + c.what);
    SetDirsForTesting(c.exeDir, user);
    EXPECT_FALSE(files::IsPortable());
    EXPECT_EQ(files::SettingsPath(), user + "/config/vantorel-gravok-cup/gravok.ini");
    EXPECT_EQ(files::ScorePath(), user + "/data/vantorel-gravok-cup/score.dat");
    EXPECT_EQ(files::ErrorLogPath(), user + "/state/vantorel-gravok-cup/errors.log");
    // Relies on the three path calls above, since nothing in the test itself creates these
    // folders.
    for (const char* base : {"config", "data", "state"})  // created on first use
      EXPECT_TRUE(QFileInfo(user + '/' + base + "/vantorel-gravok-cup").isDir()) << base;
  }
}

// The user's base folders come from the XDG variables; a relative value is
// not a base folder and gives way to the default under the home folder.
TEST_F(PathsTest, BaseFoldersFollowTheXdgVariables) {
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing; the restoring loop needs that difference.
  const QByteArray saved[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"),
                              qgetenv("XDG_STATE_HOME")};
  const QString home = dir.filePath("home");
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_CONFIG_HOME", dir.filePath("cfg").toUtf8());
  // The three variables cover three cases: an absolute value that is used, a relative one that is
  // passed over, and one that is not set. The last two fall back to folders under HOME.
  qputenv("XDG_DATA_HOME", "relative/data");
  qunsetenv("XDG_STATE_HOME");
  // The empty user root leaves the real lookup in force, so the variables set above decide the
  // result.
  SetDirsForTesting(Install("games", "share/games/vantorel-gravok-cup"), QString());

  EXPECT_EQ(files::SettingsPath(), dir.filePath("cfg/vantorel-gravok-cup/gravok.ini"));
  EXPECT_EQ(files::ScorePath(), home + "/.local/share/vantorel-gravok-cup/score.dat");
  EXPECT_EQ(files::ErrorLogPath(), home + "/.local/state/vantorel-gravok-cup/errors.log");

  const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
  // The environment belongs to the whole process, so later tests would see these values if they
  // stayed. The checks above are EXPECT, not ASSERT, so a failed one still lets the loop run. The
  // order of names must match that of saved.
  for (int i = 0; i < 4; ++i) {
    if (saved[i].isNull())
      qunsetenv(names[i]);
    else
      qputenv(names[i], saved[i]);
  }
}

// Each file lies in a different set of folders to show the search order: hgravok.html beside the
// executable wins over the games folder, WAV/move.wav in the games folder wins over the common
// one, and extra.txt is found in the common folder alone. A file in none of them gives an empty
// path.
TEST_F(PathsTest, DataFilesBesideTheExecutableThenInTheInstalledFolders) {
  const QString bin = Install("games", "share/games/vantorel-gravok-cup");
  const QString games = dir.filePath("prefix/share/games/vantorel-gravok-cup");
  const QString common = dir.filePath("prefix/share/vantorel-gravok-cup");
  QDir().mkpath(games + "/WAV");
  QDir().mkpath(common);
  testfiles::WriteAll(bin + "/hgravok.html", "<html>");
  testfiles::WriteAll(games + "/hgravok.html", "<html>");
  testfiles::WriteAll(games + "/WAV/move.wav", "RIFF");
  testfiles::WriteAll(common + "/WAV/move.wav", "RIFF");
  testfiles::WriteAll(common + "/extra.txt", "x");
  SetDirsForTesting(bin, dir.filePath("user"));

  EXPECT_EQ(files::FindDataFile("hgravok.html"), bin + "/hgravok.html");
  EXPECT_EQ(files::FindDataFile("WAV/move.wav"), games + "/WAV/move.wav");
  EXPECT_EQ(files::FindDataFile("extra.txt"), common + "/extra.txt");
  EXPECT_EQ(files::FindDataFile("WAV/none.wav"), QString());
}

// ---- moving the files of earlier versions ----------------------------------

class OldUserFilesTest : public PathsTest {
 protected:
  // Sets up an installed game whose data folder already exists, as the tests put the old files
  // there before any path is asked for.
  void SetUp() override {
    SetDirsForTesting(Install("games", "share/games/vantorel-gravok-cup"), user);
    QDir().mkpath(oldDir);
  }

  // Members are initialized in order: dir in the base class first, then user, then oldDir. Moving
  // oldDir above user would build it from a string that does not exist yet.
  const QString user = dir.filePath("user");
  const QString oldDir = user + "/data/vantorel-gravok-cup/";
};

TEST_F(OldUserFilesTest, SettingsAndLogMoveOutOfTheDataFolder) {
  testfiles::WriteAll(oldDir + "gravok.ini", "[Common]\nGameType=2\n");
  testfiles::WriteAll(oldDir + "errors.log", "12:00:00\tscores::LoadFromFile\tbad\n");
  testfiles::WriteAll(oldDir + "score.dat", "records");

  files::MoveOldUserFiles();
  files::MoveOldUserFiles();  // the second start finds nothing to do

  EXPECT_EQ(testfiles::ReadAll(files::SettingsPath()), "[Common]\nGameType=2\n");
  EXPECT_EQ(testfiles::ReadAll(files::ErrorLogPath()), "12:00:00\tscores::LoadFromFile\tbad\n");
  // The old folder is also where the scores belong now, so score.dat has to stay while the two
  // files beside it leave.
  EXPECT_EQ(testfiles::ReadAll(files::ScorePath()), "records");
  EXPECT_FALSE(QFileInfo::exists(oldDir + "gravok.ini"));
  EXPECT_FALSE(QFileInfo::exists(oldDir + "errors.log"));
}

TEST_F(OldUserFilesTest, NewerFileIsKeptAndTheOldOneLeftInPlace) {
  testfiles::WriteAll(oldDir + "gravok.ini", "old");
  // SettingsPath creates its folder when asked, so the newer file can be written there before the
  // move is tried.
  testfiles::WriteAll(files::SettingsPath(), "new");

  files::MoveOldUserFiles();

  EXPECT_EQ(testfiles::ReadAll(files::SettingsPath()), "new");
  EXPECT_EQ(testfiles::ReadAll(oldDir + "gravok.ini"), "old");
}

TEST_F(OldUserFilesTest, FileThatCannotMoveStaysAndIsLogged) {
  testfiles::WriteAll(oldDir + "gravok.ini", "old");
  // A plain file named config keeps the settings folder from being created below it. The state
  // folder is not affected, so the error log can still be written.
  testfiles::WriteAll(user + "/config", "a file where the folder should be");

  files::MoveOldUserFiles();

  EXPECT_EQ(testfiles::ReadAll(oldDir + "gravok.ini"), "old");
  EXPECT_TRUE(testfiles::ReadAll(files::ErrorLogPath()).contains("files::MoveOldUserFiles"));
}

TEST_F(OldUserFilesTest, PortableCopyMovesNothing) {
  testfiles::WriteAll(oldDir + "gravok.ini", "old");
  SetDirsForTesting(dir.filePath("portable"), user);
  // The folder is made only after the seams point to it, but before the move asks whether the copy
  // is portable.
  QDir().mkpath(dir.filePath("portable"));

  files::MoveOldUserFiles();

  EXPECT_EQ(testfiles::ReadAll(oldDir + "gravok.ini"), "old");
  // The absent config folder shows that the move did not even prepare a target.
  EXPECT_FALSE(QFileInfo::exists(user + "/config"));
}

}  // namespace
