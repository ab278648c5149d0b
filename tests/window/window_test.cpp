// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window under the offscreen platform: its layout for every size,
// what ApplySettings rebuilds, key events, moving and painting, when its
// timers sleep, the pause text, the end-of-game dialogs and the buttons.
// The playing itself is the session's (session_test.cpp). Time and pauses
// are scripted.

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "MainWindowTestAccess.h"
#include "components/imagebtn.h"
#include "desktop/Messages.h"
#include "engine/Root.h"
#include "files/FileLock.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"
#include "pictures/PicturesAhead.h"
#include "platform/Clock.h"
#include "scores/ScoreBook.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreLists.h"
#include "scores/ScoreRecord.h"
#include "scores/ui/Name.h"
#include "scores/ui/ScoreBoxes.h"
#include "session/Keys.h"
#include "settings/ui/Options.h"
#include "support/GameFolderTest.h"
#include "support/ScriptedKeys.h"
#include "window/MainWindow.h"

namespace {

struct Settings {
  int gameType = 0;
  bool tournament = true;
  int size = 1;
  int speed = 6;
  bool showNext = false;
  bool dropDown = false;
};

class WindowTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    seams->Ticks = [this] { return now_; };
    // The buttons' animations hold each frame on the scripted clock.
    seams->Hold = [this](std::uint32_t ms) {
      ++holds_;
      now_ += ms;
    };
  }
  void TearDown() override {
    window_.reset();
    book_.reset();
    GameFolderTest::TearDown();
  }

  void Write(const Settings& s) {
    files::IniFile ini(files::SettingsPath());
    ini.WriteInteger("Common", "GameType", s.gameType);
    ini.WriteBool("Common", "SoundOn", false);
    ini.WriteBool("Common", "DropDown", s.dropDown);
    const QString section = QStringLiteral("GameType%1").arg(s.gameType);
    ini.WriteBool(section, "Tournament", s.tournament);
    ini.WriteInteger(section, "Size", s.size);
    ini.WriteInteger(section, "Speed", s.speed);
    ini.WriteBool(section, "ShowNext", s.showNext);
  }

  TfmMain& Open(const Settings& s) {
    Write(s);
    book_ = std::make_unique<scores::ScoreBook>(files::ScorePath(), scoreBoxes_, scores::ScoreFileOpener(),
                                                std::chrono::milliseconds(0));
    engine::Environment engines = GameEngineEnvironment(keys_);
    engines.Pause = [this] { ++pauses_; };
    window_ = std::make_unique<TfmMain>(keys_, *book_, engines);
    options_ = new TfmOptions(window_.get());
    name_ = new TfmName(window_.get());
    window_->SetDialogs({options_, name_, nullptr});
    // Drops step without waiting: each wait moves the clock on.
    TfmMainTestAccess(*window_).Session().ProcessMessagesFor = [this](int ms) {
      now_ += static_cast<std::uint32_t>(ms);
    };
    window_->FormCreate();
    window_->activateWindow();
    window_->setFocus();
    return *window_;
  }

  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false,
           QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent e(type, qtKey, mods, QString(), autoRepeat);
    QCoreApplication::sendEvent(window_.get(), &e);
  }

  std::uint32_t now_ = 1000;
  int pauses_ = 0;
  int holds_ = 0;  // frames the buttons' animations held
  QSet<int> held_;
  ScriptedKeys keys_{[this](platform::Key k) { return held_.contains(int(k)); }};
  ScoreBoxes scoreBoxes_;  // the game's boxes, which the seams answer
  std::unique_ptr<scores::ScoreBook> book_;
  std::unique_ptr<TfmMain> window_;
  TfmOptions* options_ = nullptr;
  TfmName* name_ = nullptr;
  bool optionsShown_ = false;
};

// ---- layout ----

TEST_F(WindowTest, LayoutForEachSizeAndGrid) {
  struct Case {
    int gameType, size;
    QSize window;
    QPoint wellOrigin;
    canvas::Rect glass;
  } cases[] = {
      {0, 0, {576, 499}, {206, 49}, {183, 49, 394, 466}}, {0, 1, {576, 499}, {183, 49}, {183, 49, 394, 466}},
      {0, 2, {830, 719}, {265, 68}, {265, 67, 566, 668}}, {2, 0, {576, 499}, {208, 57}, {183, 49, 394, 466}},
      {2, 1, {576, 499}, {188, 57}, {183, 49, 394, 466}}, {3, 2, {830, 719}, {275, 67}, {265, 67, 566, 668}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.gameType << " size " << c.size);
    pictures::PicturesAhead ahead(TfmMain::FirstFramePictures(c.size),
                                  QGuiApplication::primaryScreen()->devicePixelRatio());
    TfmMain& w = Open({.gameType = c.gameType, .tournament = false, .size = c.size});
    const TfmMainTestAccess a(w);
    EXPECT_EQ(ahead.Untaken(), 0u) << "the window takes every picture unpacked ahead for it";
    EXPECT_EQ(w.size(), c.window);
    // The build rendered the background at this size, for both ratios.
    EXPECT_TRUE(pictures::IsPrerendered(QStringLiteral("BkGround"), w.size(), 1.0));
    EXPECT_TRUE(pictures::IsPrerendered(QStringLiteral("BkGround"), w.size(), 2.0));
    EXPECT_EQ(a.GlassRect(), c.glass);
    EXPECT_EQ(QPoint(a.Session().Well()->OriginX, a.Session().Well()->OriginY), c.wellOrigin);
    EXPECT_EQ(a.btClose()->pos(), QPoint(c.window.width() == 576 ? 416 : 606, 16));
  }
}

// The dark plate frames the well exactly: the two pixels around the board
// are the plate's rim, the honeycomb begins at the third.
TEST_F(WindowTest, TheGlassPlateFramesTheWellInEverySizeAndGrid) {
  for (const int gameType : {0, 2}) {
    for (const int size : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "type " << gameType << " size " << size);
      TfmMain& w = Open({.gameType = gameType, .tournament = false, .size = size});
      const TfmMainTestAccess a(w);
      const GravokRoot& e = *a.Session().Well();
      const QRect board(e.OriginX, e.OriginY, e.BoardWidth(), e.BoardHeight());
      const QImage background = pictures::RenderPicture("BkGround", a.BackBuffer().size(), 1.0);
      auto plate = [&](int x, int y) { return a.BackBuffer().pixel(x, y) != background.pixel(x, y); };
      const int y = board.top() + board.height() / 4;
      const int x = board.left() + board.width() / 4;
      EXPECT_TRUE(plate(board.left() - 1, y) && plate(board.left() + board.width(), y));
      EXPECT_TRUE(plate(x, board.top() - 1) && plate(x, board.top() + board.height()));
      EXPECT_FALSE(plate(board.left() - 4, y) || plate(board.left() + board.width() + 3, y));
      EXPECT_FALSE(plate(x, board.top() - 4) || plate(x, board.top() + board.height() + 3));
    }
  }
}

TEST_F(WindowTest, MenuButtonsFormAHoneycombAroundTheAnchor) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  EXPECT_EQ(a.btNew()->pos(), QPoint(61, 186));
  EXPECT_EQ(a.btOption()->pos(), QPoint(25, 207));
  EXPECT_EQ(a.btScore()->pos(), QPoint(97, 207));
  EXPECT_EQ(a.btSound()->pos(), QPoint(25, 249));
  EXPECT_EQ(a.btPause()->pos(), QPoint(97, 249));
  EXPECT_EQ(a.btDrop()->pos(), QPoint(61, 270));
  EXPECT_EQ(a.btNew()->size(), QSize(50, 45));
  EXPECT_EQ(a.btDrop()->size(), QSize(50, 44));
  // The hit area is the tile's hexagon, not the frame's diamond.
  EXPECT_TRUE(a.btNew()->HitRegion.Contains(2, 21));
  EXPECT_FALSE(a.btNew()->HitRegion.Contains(1, 2));
  ASSERT_EQ(a.TypeButtons().size(), 4u);
  const int lefts[] = {146, 167, 188, 209};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(a.TypeButtons()[i]->pos(), QPoint(lefts[i], 16));
  // Hex gravok is the current type: its button is down.
  EXPECT_TRUE(a.TypeButtons()[0]->Down);
  EXPECT_EQ(a.TypeButtons()[0]->FrameIndex(), 2);
  EXPECT_FALSE(a.TypeButtons()[1]->Down);
  // Each says what it does.
  EXPECT_EQ(a.TypeButtons()[1]->toolTip(), "Classic gravok");
  EXPECT_EQ(a.btNew()->toolTip(), "New game (F2)");
}

// The state text is thin maroon on the honeycomb, whose darkest cell walls
// leave it 3.9:1. A glow behind the letters lifts the pixels beside them to
// at least 4.5:1 (the darkest tenth of them, antialiased edges aside), and
// the letters keep their own pixels.
TEST_F(WindowTest, TheStateTextStandsOutFromTheDarkestHoneycomb) {
  TfmMain& w = Open({.tournament = false});
  const TfmMainTestAccess a(w);
  const QColor wall(203, 141, 74);  // the honeycomb's darkest, beside the label
  const auto luminance = [](QColor c) {
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double text = luminance(QColor(0x80, 0, 0));
  const auto contrast = [&](double background) { return (background + 0.05) / (text + 0.05); };
  struct Measure {
    QImage shot;
    double besideTheLetters;  // contrast on the darkest tenth of the pixels beside them
  };
  const auto measure = [&](bool glowing) {
    // The window's own label, moved for a moment onto a plain wall.
    QLabel& label = *a.lbState();
    if (QGraphicsEffect* glow = label.graphicsEffect()) glow->setEnabled(glowing);
    constexpr int kPad = 6;
    QWidget plate;
    QPalette colours = plate.palette();
    colours.setColor(QPalette::Window, wall);
    plate.setPalette(colours);
    plate.setAutoFillBackground(true);
    plate.resize(label.size() + QSize(2 * kPad, 2 * kPad));
    const QPoint home = label.pos();
    label.setParent(&plate);
    label.move(kPad, kPad);
    label.show();
    const QImage shot = plate.grab().toImage();
    label.setParent(&w);
    label.move(home);
    label.show();
    std::vector<QPoint> letters;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (luminance(shot.pixelColor(x, y)) < 0.2) letters.emplace_back(x, y);
    std::vector<double> beside;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const double l = luminance(shot.pixelColor(x, y));
        if (l < luminance(wall) - 1e-3) continue;  // a letter or its antialiased edge
        const bool near = std::any_of(letters.begin(), letters.end(), [&](QPoint p) {
          return std::max(std::abs(p.x() - x), std::abs(p.y() - y)) <= 2;
        });
        if (near) beside.push_back(l);
      }
    std::sort(beside.begin(), beside.end());
    EXPECT_GT(letters.size(), 50u);
    return Measure{shot, beside.empty() ? 0.0 : contrast(beside[beside.size() / 10])};
  };
  const Measure plain = measure(false);
  const Measure glowing = measure(true);
  EXPECT_LT(plain.besideTheLetters, 4.0);
  EXPECT_GE(glowing.besideTheLetters, 4.5);
  std::printf("state text beside its letters on the darkest honeycomb: %.2f:1 plain, %.2f:1 with the glow\n",
              plain.besideTheLetters, glowing.besideTheLetters);
  // The letters keep their colour: every pixel they cover whole stays maroon.
  int solid = 0;
  for (int y = 0; y < plain.shot.height(); ++y) {
    for (int x = 0; x < plain.shot.width(); ++x) {
      if (plain.shot.pixel(x, y) == qRgb(0x80, 0, 0)) {
        ++solid;
        ASSERT_EQ(glowing.shot.pixel(x, y), qRgb(0x80, 0, 0)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(solid, 20);
}

TEST_F(WindowTest, PreviewSitsBesideTheWellWithTheLabelsAroundIt) {
  TfmMain& w = Open({.gameType = 1, .tournament = false, .showNext = true});
  const TfmMainTestAccess a(w);
  EXPECT_EQ(a.PreviewRect(), (canvas::Rect{365, 179, 605, 335}));
  // The next piece is centred in the preview area.
  const canvas::Rect b = a.Session().Preview()->PieceBounds();
  EXPECT_LE(std::abs((b.Left + b.Right) - (365 + 605)), 1);
  EXPECT_LE(std::abs((b.Top + b.Bottom) - (179 + 335)), 1);
  EXPECT_EQ(a.Session().Preview()->Kind, a.Session().Well()->NextKind);
  EXPECT_EQ(a.lbState()->text(), "Training");
  EXPECT_EQ(a.lbState()->y() + a.lbState()->height(), 179 - 5);
  EXPECT_EQ(a.lbScore()->text(), "");
  EXPECT_FALSE(a.lbScore()->isVisibleTo(&w));  // nothing to show yet
  EXPECT_EQ(a.lbScore()->y(), 335 + 5);

  // With the first points the score shows under the preview, within its
  // width.
  GravokRoot& well = *a.Session().Well();
  well.Score = 120;
  w.EngineEvent(well, EventCode::EvLinesRemoved, 1);
  EXPECT_EQ(a.lbScore()->text(), "120");
  EXPECT_TRUE(a.lbScore()->isVisibleTo(&w));
  EXPECT_EQ(a.lbScore()->y(), 335 + 5);
  EXPECT_GT(a.lbScore()->width(), 0);
  EXPECT_GE(a.lbScore()->x(), 365);
  EXPECT_LE(a.lbScore()->x() + a.lbScore()->width(), 605);
}

// Every kind of every game type is brought onto the preview's board and
// centred in the preview area.
TEST_F(WindowTest, EveryNextPieceIsCentredInThePreview) {
  for (const int gameType : {0, 1, 2, 3}) {
    TfmMain& w = Open({.gameType = gameType, .tournament = false, .showNext = true});
    const TfmMainTestAccess a(w);
    GravokRoot& well = *a.Session().Well();
    for (int kind = 0; kind < well.KindCount; ++kind) {
      SCOPED_TRACE(testing::Message() << "type " << gameType << " kind " << kind);
      well.NextKind = kind;
      w.ShowNextPiece(true);
      GravokRoot& preview = *a.Session().Preview();
      const canvas::Rect b = preview.PieceBounds();
      const canvas::Rect& area = a.PreviewRect();
      EXPECT_EQ(preview.Kind, kind);
      EXPECT_LE(std::abs((b.Left + b.Right) - (area.Left + area.Right)), 1);
      EXPECT_LE(std::abs((b.Top + b.Bottom) - (area.Top + area.Bottom)), 1);
      EXPECT_TRUE(b.Left >= preview.OriginX && b.Right <= preview.OriginX + preview.BoardWidth() &&
                  b.Top >= preview.OriginY && b.Bottom <= preview.OriginY + preview.BoardHeight())
          << "the piece lies on the board";
    }
  }
}

// ---- what ApplySettings rebuilds ----

TEST_F(WindowTest, SpeedChangeKeepsTheGameSizeChangeStartsANewOne) {
  TfmMain& w = Open({.tournament = false, .size = 1, .speed = 2});
  const TfmMainTestAccess a(w);
  GravokRoot* engine = a.Session().Well();
  engine->Cells[0][30] = 1;
  a.Session().Well()->Score = 5;

  Write({.tournament = false, .size = 1, .speed = 3});
  w.ApplySettings();
  EXPECT_EQ(a.Session().Well(), engine) << "speed only: the game goes on";
  EXPECT_EQ(a.Session().Well()->Score, 5);
  EXPECT_EQ(a.Session().Well()->Cells[0][30], 1);

  Write({.tournament = false, .size = 0, .speed = 3});
  w.ApplySettings();
  EXPECT_EQ(a.Session().Well()->Cols, 7) << "a new, smaller well";
  EXPECT_EQ(a.Session().Well()->Score, 0);
  EXPECT_EQ(w.size(), QSize(576, 499)) << "Small keeps the window";

  Write({.tournament = false, .size = 2, .speed = 3});
  w.ApplySettings();
  EXPECT_EQ(w.size(), QSize(830, 719));
  EXPECT_EQ(a.btNew()->pos(), QPoint(61, 186 + 110));
}

// ---- keys ----

TEST_F(WindowTest, KeysMoveAndTurnOnlyWhileThePieceIsInPlay) {
  TfmMain& w = Open({.tournament = false, .speed = 0});
  const TfmMainTestAccess a(w);
  const int x = a.Session().Well()->PieceX;
  Key(Qt::Key_Left);
  EXPECT_EQ(a.Session().Well()->PieceX, x - 1);
  Key(Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(a.Session().Well()->PieceX, x);

  a.Session().TogglePause();
  Key(Qt::Key_Left);
  EXPECT_EQ(a.Session().Well()->PieceX, x) << "paused";
  a.Session().TogglePause();

  a.Session().Well()->GameOver = true;
  Key(Qt::Key_Right);
  EXPECT_EQ(a.Session().Well()->PieceX, x) << "game over";
}

// The window's own keys press its buttons, which animate and act as for a
// click; the pause keys only while a game is in play.
TEST_F(WindowTest, CommandKeysPressTheirButtons) {
  QFile page(dir.filePath("hgravok.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<p>How to play</p>");
  page.close();

  using Check = std::function<void(TfmMain&, const TfmMainTestAccess&)>;
  const auto asked = [this](const QString& text) {
    return [this, text](TfmMain&, const TfmMainTestAccess&) { EXPECT_EQ(messages, QStringList{text}); };
  };
  const auto paused = [](bool on) {
    return [on](TfmMain&, const TfmMainTestAccess& a) { EXPECT_EQ(a.Session().Paused(), on); };
  };
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    bool over;      // the game is over when the key comes
    bool animates;  // a menu button plays its frames
    Check check;
  };
  const Case cases[] = {
      {"F1 help",
       Qt::Key_F1,
       {},
       false,
       false,
       [](TfmMain& w, const TfmMainTestAccess&) {
         const auto* help = w.findChild<QTextBrowser*>();
         ASSERT_NE(help, nullptr);
         EXPECT_TRUE(help->isVisible());
         EXPECT_EQ(help->windowTitle(), "Vantorel Gravok Cup Help");
       }},
      {"F2 new game, running", Qt::Key_F2, {}, false, true, asked("Start new game?")},
      {"F2 new game, over",
       Qt::Key_F2,
       {},
       true,
       true,
       [this](TfmMain&, const TfmMainTestAccess& a) {
         EXPECT_TRUE(messages.isEmpty()) << "a game that is over is replaced without asking";
         EXPECT_TRUE(a.Session().Running());
       }},
      {"F3 options",
       Qt::Key_F3,
       {},
       false,
       true,
       [this](TfmMain&, const TfmMainTestAccess&) { EXPECT_TRUE(optionsShown_); }},
      {"F4 scores", Qt::Key_F4, {}, false, true, asked("The score table is not available.")},
      {"F5 sound",
       Qt::Key_F5,
       {},
       false,
       true,
       [](TfmMain&, const TfmMainTestAccess& a) {
         EXPECT_TRUE(a.Session().State().SoundOn);
         EXPECT_TRUE(files::IniFile(files::SettingsPath()).ReadBool("Common", "SoundOn", false));
         EXPECT_TRUE(a.btSound()->Down);
       }},
      {"F9 minimise",
       Qt::Key_F9,
       {},
       false,
       false,
       [](TfmMain& w, const TfmMainTestAccess&) { EXPECT_TRUE(w.isMinimized()); }},
      {"F10 close, refused",
       Qt::Key_F10,
       {},
       false,
       false,
       [this](TfmMain& w, const TfmMainTestAccess&) {
         EXPECT_EQ(messages, QStringList{"Cancel current game?"});
         EXPECT_TRUE(w.isVisible());
       }},
      {"End pauses", Qt::Key_End, {}, false, true, paused(true)},
      {"Pause pauses", Qt::Key_Pause, {}, false, true, paused(true)},
      {"keypad End pauses", Qt::Key_End, Qt::KeypadModifier, false, true, paused(true)},
      {"End after the game", Qt::Key_End, {}, true, false, paused(false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TfmMain& w = Open({});
    const TfmMainTestAccess a(w);
    a.Session().Well()->Score = 3;
    if (c.over) a.Session().Well()->GameOver = true;
    messages.clear();
    holds_ = 0;
    optionsShown_ = false;
    answer = platform::Answer::No;
    QTimer::singleShot(0, options_, [this] {
      optionsShown_ = options_->isVisible();
      options_->reject();
    });
    Key(c.key, c.mods);
    c.check(w, a);
    EXPECT_EQ(holds_ > 0, c.animates);
    QCoreApplication::processEvents();  // the options' timer, if no dialog took it
  }
}

// ---- moving the window ----

// A tap (press and release back to back, before any motion) and a drag with
// the right button, as the mouse sends them.
TEST_F(WindowTest, OnlyADragMovesTheWindowAndTheButtonsReleaseEndsIt) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  int systemMoves = 0;
  a.SetStartSystemMove([&] {
    ++systemMoves;
    return true;
  });
  auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(global - w.pos()), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
  };
  const QPoint start = w.pos();
  const QPoint at = start + QPoint(300, 400);

  mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  mouse(QEvent::MouseMove, at + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(systemMoves, 0) << "a tap handed the window to the desktop's move";
  EXPECT_EQ(w.pos(), start);

  mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
  mouse(QEvent::MouseMove, at + QPoint(40, 30), Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(w.pos(), start + QPoint(40, 30)) << "the right button moves the window by hand";
  mouse(QEvent::MouseButtonRelease, at + QPoint(40, 30), Qt::RightButton, Qt::NoButton);
  mouse(QEvent::MouseMove, at + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(w.pos(), start + QPoint(40, 30)) << "the window stays where it was let go";

  mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, at + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, at + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(systemMoves, 1) << "a left-button drag is the desktop's move, started once";
}

// A move copies only the cells it changed to the screen (the union of the
// piece's old and new cells) and, with the bee on show, its eyes.
TEST_F(WindowTest, AMovePaintsOnlyThePiecesRectangle) {
  struct PaintCounter : QObject {
    qint64 area = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        ++paints;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) area += qint64(r.width()) * r.height();
      }
      return false;
    }
  };
  for (const int gameType : {0, 2}) {
    TfmMain& w = Open({.gameType = gameType, .tournament = false, .speed = 0});
    const TfmMainTestAccess a(w);
    // The first tick of the fall timer waits for the window to become active,
    // which the platform reports whenever it likes; only the key moves here.
    a.Session().FallTimer().SetEnabled(false);
    w.show();
    QCoreApplication::processEvents();
    a.Session().Well()->MoveDown(1);
    for (int i = 0; i < 3; ++i) {  // every paint the fall asked for is done
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    const canvas::Rect before = a.Session().Well()->PieceBounds();
    PaintCounter counter;
    w.installEventFilter(&counter);
    Key(Qt::Key_Left);
    QCoreApplication::processEvents();
    w.removeEventFilter(&counter);
    const canvas::Rect moved = canvas::Union(before, a.Session().Well()->PieceBounds());
    const qint64 eyes = qint64(69 + 22 - 35) * 31;
    const qint64 well = qint64(a.Session().Well()->BoardWidth()) * a.Session().Well()->BoardHeight();
    SCOPED_TRACE(testing::Message() << "game type " << gameType << ": " << counter.area << " px painted in "
                                    << counter.paints << " paint(s), well " << well << " px");
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.area, qint64(moved.Width()) * moved.Height() + eyes);
    EXPECT_LT(counter.area * 5, well);
    std::printf("move painted %lld px of a %lld px well (game type %d)\n",
                static_cast<long long>(counter.area), static_cast<long long>(well), gameType);
  }
}

// ---- sleeping while nothing can change ----

// No timer runs while a tick could change nothing on screen: the fall timer
// waits for an active window with a game in play and then goes on with the
// interval and the rest of the period it had; the eyes' timer runs only
// while the bee follows a moving pointer (a paused or finished game) and
// stops once the pointer rests.
TEST_F(WindowTest, TimersSleepWhileNothingOnScreenCanChange) {
  TfmMain& w = Open({.tournament = false, .speed = 2, .showNext = false});
  const TfmMainTestAccess a(w);
  bool active = true;
  a.SetIsActive([&active] { return active; });
  const auto activation = [&](bool on) {
    active = on;
    QEvent e(on ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&w, &e);
  };
  w.show();
  activation(true);
  a.Session().FallTimer().SetInterval(1000);
  EXPECT_TRUE(a.Session().FallTimer().Ticking());
  EXPECT_FALSE(a.EyesTimerRunning()) << "in play the eyes follow the piece, not a timer";

  now_ += 300;
  activation(false);
  EXPECT_FALSE(a.Session().FallTimer().Ticking());
  EXPECT_TRUE(a.Session().FallTimer().Enabled());
  const int y = a.Session().Well()->PieceY;
  w.Timer1Timer();  // a tick already on its way changes nothing
  EXPECT_EQ(a.Session().Well()->PieceY, y);
  EXPECT_FALSE(a.Session().FallTimer().Ticking());
  now_ += 5000;
  activation(true);
  EXPECT_TRUE(a.Session().FallTimer().Ticking());
  EXPECT_EQ(a.Session().FallTimer().Interval(), 1000u) << "back with the interval it had";
  EXPECT_EQ(a.Session().FallTimer().UntilTick(), 700u) << "and the rest of the period it was in";

  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "game over" : "paused");
    if (over)
      a.Session().Well()->GameOver = true;
    else
      w.MenuButtonClick(*a.btPause());
    w.SyncTimers();
    EXPECT_FALSE(a.Session().FallTimer().Ticking());
    EXPECT_TRUE(a.EyesTimerRunning()) << "the eyes follow the pointer";
    for (int i = 0; i < 10; ++i) w.EyesTimerTimer();  // the pointer does not move
    EXPECT_FALSE(a.EyesTimerRunning());
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 250), QPointF(20, 250), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
    EXPECT_TRUE(a.EyesTimerRunning()) << "a moving pointer wakes them";
    if (!over) {
      w.MenuButtonClick(*a.btPause());
      EXPECT_TRUE(a.Session().FallTimer().Ticking());
      EXPECT_FALSE(a.EyesTimerRunning());
    }
  }
}

// ---- pause text ----

TEST_F(WindowTest, PauseShowsPausedOverTheGlassAndHidesATournamentPiece) {
  TfmMain& w = Open({.tournament = true});
  const TfmMainTestAccess a(w);
  a.Session().TogglePause();  // paused: it refreshes the pause text
  const canvas::Rect t = a.PauseTextRect();
  ASSERT_FALSE(t.IsEmpty());
  EXPECT_LE(std::abs((t.Left + t.Right) - (a.GlassRect().Left + a.GlassRect().Right)), 1);
  EXPECT_LE(std::abs((t.Top + t.Bottom) - (a.GlassRect().Top + a.GlassRect().Bottom)), 1);

  a.Session().TogglePause();
  EXPECT_TRUE(a.PauseTextRect().IsEmpty() || !w.hasFocus());
}

// ---- the end of a game ----

TEST_F(WindowTest, GameOverWithoutScoreOnlySaysSo) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  a.Session().Well()->Score = 0;
  w.GameOverFlow();
  EXPECT_EQ(messages, QStringList{"Game is over!"});
  EXPECT_FALSE(a.Session().DialogOpen());
}

TEST_F(WindowTest, GameOverSavesATrainingGameWithItsSettings) {
  TfmMain& w = Open({.gameType = 2, .tournament = false, .size = 1, .speed = 3});
  const TfmMainTestAccess a(w);
  a.Session().Well()->Score = 42;
  QTimer::singleShot(0, [this] {
    EXPECT_TRUE(name_->lbInfo->text().startsWith("Game over! Your score is 42\n"));
    name_->cbName->setCurrentText("Maja");
    name_->done(TfmName::Yes);
  });
  w.GameOverFlow();
  scores::ScoreLists lists;
  scores::LoadFromFile(files::ScorePath(), lists);
  ASSERT_EQ(lists[2].size(), 1);
  const scores::ScoreRecord record(lists[2][0]);
  EXPECT_EQ(record.GetScore(), 42);
  EXPECT_EQ(record.GetName(), "Maja");
  EXPECT_EQ(record.GetInfo(), "Size=Standard, Speed=Fast");
  EXPECT_EQ(record.GetScoreType(), 0);
}

// Another program holds the score file: the player is asked whether to try
// again, and a No leaves the file as it was.
TEST_F(WindowTest, GameOverAsksToTryAgainWhileTheScoreFileIsBusy) {
  TfmMain& w = Open({.gameType = 1});
  const TfmMainTestAccess a(w);
  files::FileLock other(scores::ScoreLockPath(files::ScorePath()));
  ASSERT_EQ(other.Acquire(std::chrono::milliseconds(0)), files::FileLock::Result::Locked);
  a.Session().Well()->Score = 42;
  QTimer::singleShot(0, [this] { name_->done(TfmName::Yes); });
  answer = platform::Answer::No;
  w.GameOverFlow();
  EXPECT_EQ(messages, QStringList{"Score file is in use by another program! Try again?"});
  EXPECT_FALSE(QFileInfo::exists(files::ScorePath()));
  ASSERT_EQ(book_->Lists()[1].size(), 1) << "the game shows in the table for the run";
  EXPECT_EQ(scores::ScoreRecord(book_->Lists()[1][0]).GetScore(), 42);
}

TEST_F(WindowTest, GameOverNoSavesNothing) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  a.Session().Well()->Score = 7;
  QTimer::singleShot(0, [this] { name_->done(TfmName::No); });
  w.GameOverFlow();
  scores::ScoreLists lists;
  scores::LoadFromFile(files::ScorePath(), lists);
  EXPECT_TRUE(lists[0].isEmpty());
}

// ---- menu commands ----

TEST_F(WindowTest, NewGameAsksDuringAGameAndNoKeepsIt) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  a.Session().Well()->Score = 9;
  answer = platform::Answer::No;
  w.MenuButtonClick(*a.btNew());
  EXPECT_EQ(messages, QStringList{"Start new game?"});
  EXPECT_EQ(a.Session().Well()->Score, 9);
  answer = platform::Answer::Yes;
  w.MenuButtonClick(*a.btNew());
  EXPECT_EQ(a.Session().Well()->Score, 0);
}

TEST_F(WindowTest, RefusedGameTypeChangeKeepsTheOldButtonPressed) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  answer = platform::Answer::No;
  w.MenuButtonClick(*a.TypeButtons()[1]);
  EXPECT_EQ(messages, QStringList{"Cancel current game?"});
  EXPECT_TRUE(a.TypeButtons()[0]->Down);
  EXPECT_FALSE(a.TypeButtons()[1]->Down);
  EXPECT_EQ(a.Session().State().GetGameType(), 0);

  answer = platform::Answer::Yes;
  w.MenuButtonClick(*a.TypeButtons()[1]);  // Classic gravok
  EXPECT_EQ(a.Session().State().GetGameType(), 2);
  EXPECT_EQ(a.Session().Well()->Cols, 10);
  EXPECT_TRUE(a.TypeButtons()[1]->Down);
  EXPECT_EQ(files::IniFile(files::SettingsPath()).ReadInteger("Common", "GameType", -1), 2);
}

TEST_F(WindowTest, SoundAndDropButtonsToggleAndSave) {
  TfmMain& w = Open({.dropDown = false});
  const TfmMainTestAccess a(w);
  EXPECT_TRUE(a.btDrop()->Down) << "cautious drop shows the pressed frame";
  w.MenuButtonClick(*a.btDrop());
  w.SyncMenuButtons();
  EXPECT_FALSE(a.btDrop()->Down);
  EXPECT_TRUE(files::IniFile(files::SettingsPath()).ReadBool("Common", "DropDown", false));
  w.MenuButtonClick(*a.btSound());
  w.MenuButtonClick(*a.btSound());
  EXPECT_FALSE(files::IniFile(files::SettingsPath()).ReadBool("Common", "SoundOn", true));
}

TEST_F(WindowTest, CloseDuringAGameAsks) {
  TfmMain& w = Open({});
  const TfmMainTestAccess a(w);
  answer = platform::Answer::No;
  EXPECT_FALSE(w.FormCloseQuery());
  a.Session().Well()->GameOver = true;
  EXPECT_TRUE(w.FormCloseQuery());
  EXPECT_EQ(messages.size(), 1);
}

}  // namespace
