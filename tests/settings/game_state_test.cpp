// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/GameState.h"

#include "files/IniFile.h"
#include "files/Paths.h"
#include "platform/Seams.h"

#include "../scores/TestFiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using testfiles::ReadAll;
using testfiles::WriteAll;

namespace {

// Checks how a GameState is read from an ini file, which effective values its getters derive from
// the stored ones, and what saving or switching the game type writes back. Each test works in its
// own temporary folder, which SetUp puts in place of the game's folders through the seams. Loaded
// writes ini text to one path and builds a state from it; ExpectEffective then compares the
// getters, while the save tests compare the file's bytes.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override { seams->Folders = platform::GameFolders{dir.path(), dir.filePath("user")}; }
  GameState Loaded(const QByteArray& ini) {
    WriteAll(path, ini);
    return GameState(path);
  }
  // Must stay above path, whose initialiser calls dir.filePath: members are initialised in the
  // order they are declared.
  QTemporaryDir dir;
  QString path = dir.filePath("gravok.ini");
  platform::ScopedSeams seams;
};

struct Effective {
  int gameType, size, speed;
  bool showNext, diagonal, tournament;
};

// Goes through the getters, so a stored value that tournament play overrides is compared as the
// override; Tournament itself is compared as the plain field.
void ExpectEffective(const GameState& s, const Effective& e) {
  EXPECT_EQ(s.GetGameType(), e.gameType);
  EXPECT_EQ(s.GetSize(), e.size);
  EXPECT_EQ(s.GetSpeed(), e.speed);
  EXPECT_EQ(s.GetShowNext(), e.showNext);
  EXPECT_EQ(s.GetDiagonal(), e.diagonal);
  EXPECT_EQ(s.Tournament, e.tournament);
}

TEST_F(GameStateTest, WithoutAFileEverythingTakesItsDefault) {
  const GameState s(path);
  ExpectEffective(s, {0, 1, 6, false, true, true});
  EXPECT_TRUE(s.SoundOn);
  EXPECT_FALSE(s.DropDown);
  EXPECT_EQ(s.IniPath, path);
}

struct LoadCase {
  const char* name;
  const char* ini;
  Effective expected;
};

class GameStateLoad : public GameStateTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameStateLoad, ReadsTheSectionOfTheEffectiveGameType) {
  ExpectEffective(Loaded(GetParam().ini), GetParam().expected);
}

// Expected values run type, size, speed, next, diagonal, tournament. With GameType=2 and
// Tournament=1 the stored 0, 3, 1, 1 come out as 1, 6, false, false. GameType=7 falls back to 0,
// so Size=2 is taken from [GameType0].
INSTANTIATE_TEST_SUITE_P(
    Cases, GameStateLoad,
    ::testing::Values(
        LoadCase{"GameTypeOutOfRangeReadsType0",
                 "[Common]\nGameType=7\n[GameType0]\nTournament=0\nSize=2\n",
                 {0, 2, 6, false, true, false}},
        LoadCase{"TournamentOverridesTheTrainingOptions",
                 "[Common]\nGameType=2\n[GameType2]\nTournament=1\nSize=0\nSpeed=3\nShowNext=1\nDiagonal=1\n",
                 {2, 1, 6, false, false, true}},
        LoadCase{"TrainingValuesOutOfRange",
                 "[Common]\nGameType=1\n[GameType1]\nTournament=0\nSize=9\nSpeed=-1\n",
                 {1, 1, 6, false, true, false}},
        LoadCase{"TrainingValuesAsStored",
                 "[Common]\nGameType=3\n[GameType3]\nTournament=0\nSize=2\nSpeed=0\nShowNext=1\nDiagonal=1\n",
                 {3, 2, 0, true, true, false}},
        LoadCase{"SquareGridWithoutItsSectionHasNoDiagonal",
                 "[Common]\nGameType=3\n",
                 {3, 1, 6, false, false, true}},
        LoadCase{"HexGridWithoutItsSectionHasDiagonal",
                 "[Common]\nGameType=1\n[GameType1]\nTournament=0\n",
                 {1, 1, 6, false, true, false}},
        LoadCase{"NonIntegersReadAsDefaults",
                 "[Common]\nGameType=two\n[GameType0]\nTournament=no\nSize=big\n",
                 {0, 1, 6, false, true, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameStateTest, SaveWritesEffectiveValuesAndKeepsTheRestOfTheFile) {
  GameState s = Loaded(
      "; mine\n[Common]\nGameType=7\n[GameType0]\nTournament=1\nSize=0\nSpeed=3\nShowNext=1\nDiagonal=0\n"
      "[Names]\nAlice=\n");
  s.Save(path);
  // The type 7 is saved as 0, and because Tournament=1 the stored 0, 3, 1, 0 become 1, 6, 0, 1.
  // Keys that [Common] lacked are added, while the comment line and [Names] survive.
  EXPECT_EQ(
      ReadAll(path),
      QByteArray("; mine\n[Common]\nGameType=0\nDropDown=0\nSoundOn=1\n"
                 "[GameType0]\nTournament=1\nSize=1\nSpeed=6\nShowNext=0\nDiagonal=1\n[Names]\nAlice=\n"));
}

TEST_F(GameStateTest, RecordsShareTheFileWithoutCaching) {
  // Both are built before the file exists, so b can only get its values from the later Load.
  GameState a(path), b(path);
  // Needed for the size check: in tournament play GetSize would give 1, not the stored 2.
  a.Tournament = false;
  a.Size = 2;
  a.Save(path);
  b.Load(path);
  EXPECT_FALSE(b.Tournament);
  EXPECT_EQ(b.GetSize(), 2);
}

TEST_F(GameStateTest, SetGameTypeWritesOnlyTheTypeAndLoadsItsOptions) {
  GameState s = Loaded("[Common]\nGameType=2\n[GameType0]\nTournament=0\nSpeed=4\n[GameType2]\nSize=0\n");
  s.Size = 2;  // not saved by the switch
  // 5 is out of range and becomes type 0, whose section then supplies Speed=4.
  s.SetGameType(5);
  EXPECT_EQ(s.GetGameType(), 0);
  EXPECT_EQ(s.GetSpeed(), 4);
  EXPECT_EQ(ReadAll(path),
            QByteArray("[Common]\nGameType=0\n[GameType0]\nTournament=0\nSpeed=4\n[GameType2]\nSize=0\n"));
}

TEST_F(GameStateTest, SetGameTypeToTheCurrentTypeDoesNotOpenTheFile) {
  GameState s(testfiles::UnwritablePath(dir, "gravok.ini"));
  EXPECT_NO_THROW(s.SetGameType(0));
  EXPECT_THROW(s.SetGameType(1), files::IniWriteError);
  // The type is set before the write is tried, and the exception leaves before the options are
  // loaded.
  EXPECT_EQ(s.GameType, 1);  // kept in memory, not reloaded
}

TEST_F(GameStateTest, FailedSaveReportsThePathAndLeavesTheFileAsItWas) {
  const QByteArray before = "[Common]\nGameType=1\n";
  GameState s = Loaded(before);
  s.SoundOn = false;
  // Caps files at the size this one already has. The text to be saved is longer, so it cannot be
  // written in full.
  testfiles::FileSizeLimit limit(static_cast<rlim_t>(before.size()));
  try {
    s.Save(path);
    FAIL() << "no error";
  } catch (const files::IniWriteError& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + path);
  }
  EXPECT_EQ(ReadAll(path), before);
}

TEST_F(GameStateTest, SpeedShiftIsZeroInFullManualAndInTournamentPlay) {
  GameState s;
  s.Speed = GameState::Fast;
  s.SetSpeedShift(3);
  EXPECT_EQ(s.GetSpeedShift(), 3);
  s.Tournament = true;
  EXPECT_EQ(s.GetSpeedShift(), 0);
  s.SetSpeedShift(3);
  s.Tournament = false;
  // The call made during tournament play replaced the earlier 3 with 0; had it been ignored, 3
  // would show again here.
  EXPECT_EQ(s.GetSpeedShift(), 0);  // refused, not just hidden
  s.Speed = GameState::FullManual;
  s.SetSpeedShift(3);
  EXPECT_EQ(s.GetSpeedShift(), 0);
}

TEST(GameStateNames, OneNamePerCodeAndNoneOutOfRange) {
  QStringList sizes, speeds;
  // Runs one past each end of the speed codes 0 to 6, which gives nine entries per list.
  for (std::int32_t code = -1; code <= 7; ++code) {
    sizes << GameState::SizeName(code);
    speeds << GameState::SpeedName(code);
  }
  EXPECT_EQ(sizes, (QStringList{"", "Small", "Standard", "Large", "", "", "", "", ""}));
  EXPECT_EQ(speeds, (QStringList{"", "Full manual", "Slow", "Medium", "Fast", "Accelerating", "Random",
                                 "Tournament", ""}));
}

TEST_F(GameStateTest, BlankPathReadsNothingAndPointsBesideTheExecutable) {
  // Lies at the default place with type 3, so a type of 0 below proves that it was not read.
  WriteAll(dir.filePath("gravok.ini"), "[Common]\nGameType=3\n");
  for (const QString& blank : {QString(), QString(" \t\n")}) {
    const GameState s(blank);
    EXPECT_EQ(s.GameType, 0);
    // A blank path leaves Tournament and SoundOn false, unlike a missing file, where both default
    // to true.
    EXPECT_FALSE(s.Tournament);
    EXPECT_FALSE(s.SoundOn);
    EXPECT_EQ(s.Size, 0);
    EXPECT_EQ(s.IniPath, dir.path() + "/gravok.ini");
    EXPECT_EQ(GameState::DefaultPath(), s.IniPath);
  }
}

TEST_F(GameStateTest, AssignEffectiveCopiesEffectiveValuesButNotShiftOrPath) {
  GameState source;
  source.GameType = 1;
  source.Tournament = true;
  source.Size = 0;
  source.Speed = 2;
  source.ShowNext = true;
  source.SoundOn = true;
  source.DropDown = true;
  GameState target;
  target.Speed = GameState::Fast;
  target.SetSpeedShift(2);
  target.IniPath = "elsewhere.ini";
  // The source is in tournament play, so its stored size 0, speed 2 and preview on arrive as 1, 6
  // and off, written into the target's own fields.
  target.AssignEffective(source);
  EXPECT_EQ(target.GameType, 1);
  EXPECT_TRUE(target.Tournament);
  EXPECT_EQ(target.Size, 1);
  EXPECT_EQ(target.Speed, 6);
  EXPECT_FALSE(target.ShowNext);
  EXPECT_TRUE(target.Diagonal);
  EXPECT_TRUE(target.SoundOn);
  EXPECT_TRUE(target.DropDown);
  EXPECT_EQ(target.IniPath, "elsewhere.ini");
  target.Tournament = false;  // the shift was kept, only hidden by tournament play
  EXPECT_EQ(target.GetSpeedShift(), 2);
}

}  // namespace
