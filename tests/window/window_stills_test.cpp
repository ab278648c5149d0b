// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stills of the game window as a player sees it, drawn by the window itself
// (offscreen) over a game in progress: every grid and size, the bee, a
// paused tournament game, a line in its flash. Each is checked for what it
// must show; with GRAVOK_STILLS_DIR set they are also saved there as PNG to
// judge the art by, at the screen's pixel ratio (QT_SCALE_FACTOR=2 for the
// sharp one):
//
//   GRAVOK_STILLS_DIR=/tmp/stills build/bin/window_test --gtest_filter='WindowStills*'

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <memory>

#include "MainWindowTestAccess.h"
#include "components/imagebtn.h"
#include "engine/Root.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"
#include "scores/ScoreBook.h"
#include "scores/ui/ScoreBoxes.h"
#include "support/GameFolderTest.h"
#include "support/ScriptedKeys.h"
#include "window/MainWindow.h"

namespace {

// What the desktop shows outside the hexagon.
const QColor kDesktop(0x3b, 0x40, 0x46);

struct Still {
  const char* name;
  int gameType = 0;
  int size = 1;
  bool preview = true;
  bool tournament = false;
  bool paused = false;
  bool soundOn = true;
  bool cautiousDrop = true;
  bool flash = false;  // taken while the bottom line flashes, before it goes
  int score = 37;
};

class WindowStills : public GameFolderTest {
 protected:
  void TearDown() override {
    window_.reset();
    book_.reset();
    GameFolderTest::TearDown();
  }

  // The window with the still's settings, a stack of honey in the well, the
  // piece a few rows down and the score; taken as it stands (or as its
  // bottom line flashes), on the desktop's grey.
  QImage Take(const Still& s) {
    Write(s);
    takeInPause_ = false;
    inPause_ = QImage();
    engine::Environment engines;
    engines.Clock = [] { return 4321u; };  // the same pieces every time
    engines.Pause = [this] {
      if (takeInPause_ && inPause_.isNull()) inPause_ = OnTheDesktop(*window_);  // the marking's pause
    };
    window_.reset();
    book_ = std::make_unique<scores::ScoreBook>(files::ScorePath(), scoreBoxes_);
    window_ = std::make_unique<TfmMain>(keys_, *book_, engines);
    TfmMain& w = *window_;
    const TfmMainTestAccess a(w);
    w.FormCreate();
    QApplication::setActiveWindow(&w);
    w.setFocus();

    GravokRoot& well = *a.Session().Well();
    FillWell(well, s.flash);
    for (int i = 0; i < 3; ++i) well.MoveDown(1);
    w.RefreshPauseText();  // the well drawn afresh with its stack
    well.Score = s.score;
    w.EngineEvent(well, EventCode::EvLinesRemoved, 1);  // the labels show the score
    a.Session().State().SoundOn = s.soundOn;            // only now: the still is silent
    w.SyncMenuButtons();
    if (s.paused) w.MenuButtonClick(*a.btPause());
    if (!s.flash) return OnTheDesktop(w);
    takeInPause_ = true;
    EXPECT_GE(well.RemoveLines(), 1);
    return inPause_;
  }

  static void Write(const Still& s) {
    files::IniFile ini(files::SettingsPath());
    ini.WriteInteger("Common", "GameType", s.gameType);
    ini.WriteBool("Common", "SoundOn", false);
    ini.WriteBool("Common", "DropDown", !s.cautiousDrop);
    const QString section = QStringLiteral("GameType%1").arg(s.gameType);
    ini.WriteBool(section, "Tournament", s.tournament);
    ini.WriteInteger(section, "Size", s.size);
    ini.WriteInteger(section, "Speed", 0);  // "Full manual": nothing falls by itself
    ini.WriteBool(section, "ShowNext", s.preview);
  }

  // A stack of honey at the bottom of the well, of uneven height and with
  // holes; its bottom line is full only for the flash.
  static void FillWell(GravokRoot& well, bool fullBottomLine) {
    const bool hex = well.CellWidth() != well.CellHeight();
    const auto hasCell = [&](int c, int r) { return !hex || (c + r) % 2 == 0; };
    const int heights[] = {5, 7, 6, 4, 8, 7, 5, 6, 3, 6, 7, 4, 5, 6};
    for (int c = 0; c < well.Cols; ++c) {
      const int high = heights[c % 14] + (well.Rows > 31 ? 3 : 0);
      for (int r = well.Rows - 1, n = 0; r >= 0 && n < high; --r) {
        if (!hasCell(c, r)) continue;
        well.Cells[c][r] = ((c * 7 + r * 3) % 11 == 0 && n > 0) ? 0 : 1;
        ++n;
      }
    }
    // The bottom line: one cell per column, a zigzag on the hexagonal grid.
    for (int c = 0; c < well.Cols; ++c) well.Cells[c][hex ? well.Rows - 1 - c % 2 : well.Rows - 1] = 1;
    if (!fullBottomLine) {
      const int c = well.Cols / 2;
      well.Cells[c][hex ? well.Rows - 1 - c % 2 : well.Rows - 1] = 0;
    }
  }

  static QImage OnTheDesktop(TfmMain& w) {
    const QImage shot = w.grab().toImage();
    QImage still(shot.size(), QImage::Format_ARGB32_Premultiplied);
    still.setDevicePixelRatio(shot.devicePixelRatio());
    still.fill(kDesktop);
    QPainter p(&still);
    if (!w.mask().isEmpty()) p.setClipRegion(w.mask());
    p.drawImage(QPoint(0, 0), shot);
    return still;
  }

  static void Keep(const QImage& still, const char* name) {
    const QString dir = qEnvironmentVariable("GRAVOK_STILLS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(still.save(QDir(dir).filePath(QString::fromLatin1(name) + ".png")));
  }

  ScriptedKeys keys_;  // none is held
  ScoreBoxes scoreBoxes_;
  std::unique_ptr<scores::ScoreBook> book_;  // in the test's folder, made with the window
  std::unique_ptr<TfmMain> window_;
  bool takeInPause_ = false;
  QImage inPause_;
};

TEST_F(WindowStills, OfEveryGridAndSize) {
  const Still stills[] = {
      {.name = "hex-gravok", .gameType = 0},
      {.name = "hex-quinzo", .gameType = 1},
      {.name = "classic-gravok", .gameType = 2},
      {.name = "classic-quinzo", .gameType = 3},
      {.name = "hex-gravok-small", .gameType = 0, .size = 0},
      {.name = "hex-gravok-large", .gameType = 0, .size = 2},
      {.name = "classic-gravok-large-bee", .gameType = 2, .size = 2, .preview = false},
      {.name = "hex-quinzo-bee-quiet-one-touch",
       .gameType = 1,
       .preview = false,
       .soundOn = false,
       .cautiousDrop = false},
  };
  for (const Still& s : stills) {
    SCOPED_TRACE(s.name);
    const QImage still = Take(s);
    const TfmMainTestAccess a(*window_);
    const qreal dpr = still.devicePixelRatio();
    EXPECT_EQ(still.size(), window_->size() * dpr);
    EXPECT_EQ(still.pixelColor(0, 0), kDesktop) << "outside the hexagon";
    EXPECT_EQ(a.lbScore()->text(), QString::number(s.score));
    EXPECT_EQ(a.btSound()->Down, s.soundOn);
    EXPECT_EQ(a.btDrop()->Down, s.cautiousDrop);
    Keep(still, s.name);
  }
}

// A paused tournament game hides its piece under "PAUSED"; the flash shows
// the removal cells where the line stood.
TEST_F(WindowStills, PausedAndFlashing) {
  const Still paused{.name = "hex-gravok-tournament-paused", .tournament = true, .paused = true};
  const QImage pausedStill = Take(paused);
  EXPECT_FALSE(TfmMainTestAccess(*window_).PauseTextRect().IsEmpty());
  Keep(pausedStill, paused.name);

  for (const int gameType : {0, 2}) {
    const Still flash{.name = gameType == 0 ? "hex-gravok-flash" : "classic-gravok-flash",
                      .gameType = gameType,
                      .flash = true};
    SCOPED_TRACE(flash.name);
    const QImage still = Take(flash);
    ASSERT_FALSE(still.isNull()) << "the pause before the line goes";
    GravokRoot& well = *TfmMainTestAccess(*window_).Session().Well();
    const bool hex = gameType == 0;
    const qreal dpr = still.devicePixelRatio();
    const QImage removal = pictures::RenderPicture(hex ? "HexDel" : "ClassicDel", dpr);
    int column = 0;
    int row = well.Rows - 1;
    const QPoint cell = well.CellOrigin(column, row) + QPoint(well.CellWidth() / 2, well.CellHeight() / 2);
    EXPECT_EQ(still.pixel(cell * dpr), removal.pixel(removal.rect().center()))
        << "the bottom line's first cell shows the removal picture";
    Keep(still, flash.name);
  }
}

}  // namespace
