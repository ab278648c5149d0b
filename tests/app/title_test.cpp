// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/title.h"
#include "desktop/Browser.h"
#include "desktop/Fonts.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "support/GameFolderTest.h"

namespace {

// Drives a real TfmTitle through clicks, keys and closing, and checks what ShowTitle returns, what
// is shown and what reaches the settings file. Show queues the player's actions first and then
// calls ShowTitle, so they run while the window waits. Tests about layout or single controls call
// PrepareTitle instead and need no waiting window. The text here must match the refusal message
// letter for letter.
const QString kColourMessage = QStringLiteral(
    "Currently 256-color video mode is not supported. Please reset your video adapter to at least High "
    "Color mode.");

class TitleWindow : public GameFolderTest {
 protected:
  // Made anew for each call, so that no test keeps an IniFile opened before the window wrote its
  // setting.
  files::IniFile Settings() const { return files::IniFile(files::SettingsPath()); }
  bool DoNotShow() const {
    return Settings().ReadBool(QStringLiteral("StartUp"), QStringLiteral("DoNotShow"), false);
  }
  void SetDoNotShow(bool on) {
    Settings().WriteBool(QStringLiteral("StartUp"), QStringLiteral("DoNotShow"), on);
  }

  // Runs ShowTitle; `player` acts once the window is on screen. Records
  // whether it ever was.
  int Show(TfmTitle& title, const std::function<void()>& player) {
    // Queued before ShowTitle, which returns only when the window has been left. With the title as
    // its context, the timer is dropped if the title is destroyed first.
    QTimer::singleShot(0, &title, [&] {
      shown = title.isVisible();
      player();
    });
    const int result = title.ShowTitle();
    // The timer's function refers to `player`, so it must run before this call returns. It then
    // finds the window hidden and sets `shown` to false.
    QCoreApplication::processEvents();  // a timer left over when nothing was shown
    return result;
  }

  // Keeps its value between calls of Show, so tests that call it repeatedly reset it first.
  bool shown = false;
};

TEST_F(TitleWindow, StartGoesOnAndTheCloseBoxEnds) {
  struct Case {
    const char* how;
    std::function<void(TfmTitle&)> leave;
    int result;
  };
  const Case cases[] = {
      {"Start clicked", [](TfmTitle& t) { QTest::mouseClick(t.btStart, Qt::LeftButton); }, TfmTitle::mrOk},
      {"Enter pressed", [](TfmTitle& t) { QTest::keyClick(&t, Qt::Key_Return); }, TfmTitle::mrOk},
      {"close box", [](TfmTitle& t) { t.close(); }, TfmTitle::mrCancel},
      {"Escape pressed", [](TfmTitle& t) { QTest::keyClick(&t, Qt::Key_Escape); }, TfmTitle::mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TfmTitle title;
    shown = false;
    EXPECT_EQ(Show(title, [&] { c.leave(title); }), c.result);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(title.isVisible());
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TitleWindow, ShownWindowInvitesToTheTournamentAndOffersTheBox) {
  TfmTitle title;
  // isHidden() tells whether the panel itself is hidden; isVisible() would be false here anyway,
  // as its window is not on screen yet.
  EXPECT_TRUE(title.PanelDoNotShow->isHidden());
  EXPECT_TRUE(title.lbLinkInfo->text().isEmpty());
  Show(title, [&] {
    EXPECT_EQ(title.windowTitle(), QStringLiteral("Vantorel Gravok Cup"));
    EXPECT_TRUE(title.PanelDoNotShow->isVisible());
    EXPECT_FALSE(title.cbDoNotShow->isChecked());
    EXPECT_EQ(title.lbLinkInfo->text(), QStringLiteral("You can take part in The World Gravok Cup at"));
    EXPECT_EQ(title.lbLink->text(), title.SiteAddress);
    title.close();
  });
  // Nothing is written by merely showing the window.
  EXPECT_FALSE(QFile::exists(files::SettingsPath()));
}

TEST_F(TitleWindow, ControlsStackToTheWindowsFullWidth) {
  TfmTitle title;
  // Lays the controls out without showing the window, so the geometry can be read straight away.
  title.PrepareTitle();
  const QWidget* stack[] = {title.Bee,    title.Bevel1, title.lbLinkInfo, title.lbLink, title.Bevel2,
                            title.Panel6, title.Panel1, title.Label13,    title.Panel5, title.PanelDoNotShow};
  // Paired by index with the stack above. Each control must start where the one before ends: 0,
  // 100, 105, 137 and so on, up to a window height of 401.
  const int heights[] = {100, 5, 32, 16, 5, 42, 130, 16, 38, 17};
  int top = 0;
  for (std::size_t i = 0; i < std::size(stack); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(stack[i]->geometry(), QRect(0, top, TfmTitle::kClientWidth, heights[i]));
    top += heights[i];
  }
  EXPECT_EQ(title.size(), QSize(372, top));
  // The Start button sits inside its panel, the key table's halves meet.
  EXPECT_TRUE(title.Panel5->rect().contains(title.btStart->geometry()));
  // QRect::right() is the last column inside the rectangle, so the neighbour starts one further.
  EXPECT_EQ(title.Panel2->geometry().right() + 1, title.Panel3->geometry().left());
  EXPECT_EQ(title.Panel3->geometry().right() + 1, TfmTitle::kClientWidth);
}

TEST_F(TitleWindow, EveryClickOnTheBoxIsWrittenAtOnce) {
  TfmTitle title;
  title.PrepareTitle();
  // ticked, unticked, ticked again: the file follows each click.
  for (const bool expected : {true, false, true}) {
    // Aimed near the left edge, where the tick box is drawn; the middle of a wide check box may
    // lie outside the part that takes clicks.
    QTest::mouseClick(title.cbDoNotShow, Qt::LeftButton, {}, QPoint(6, title.cbDoNotShow->height() / 2));
    EXPECT_EQ(title.cbDoNotShow->isChecked(), expected);
    EXPECT_EQ(DoNotShow(), expected);
  }
}

TEST_F(TitleWindow, TickThenCloseBoxKeepsTheWindowAwayNextTime) {
  {
    // The block destroys the first window before the next is made, so the choice can reach it only
    // through the settings.
    TfmTitle first;
    EXPECT_EQ(Show(first,
                   [&] {
                     first.cbDoNotShow->click();
                     first.close();
                   }),
              TfmTitle::mrCancel);
  }
  TfmTitle next;
  shown = false;
  // Had the window appeared, closing it would have given mrCancel; mrOk means the game goes on
  // without asking. The close is there so that the test ends even if it does appear.
  EXPECT_EQ(Show(next, [&] { next.close(); }), TfmTitle::mrOk);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(next.PanelDoNotShow->isHidden());
}

TEST_F(TitleWindow, TickAndUntickLeavesItShowing) {
  {
    TfmTitle first;
    Show(first, [&] {
      first.cbDoNotShow->click();
      first.cbDoNotShow->click();
      first.btStart->click();
    });
  }
  EXPECT_FALSE(DoNotShow());
  TfmTitle next;
  // Here mrCancel comes from the close box, so the window really was shown again.
  EXPECT_EQ(Show(next, [&] { next.close(); }), TfmTitle::mrCancel);
  EXPECT_TRUE(shown);
}

TEST_F(TitleWindow, PaletteDisplaysAreRefusedBeforeAnythingElse) {
  struct Case {
    int depth;
    bool doNotShow;
    bool refused;
  };
  // The limit lies between 8 and 15 bits. The row with 8 bits and the box ticked shows that the
  // depth is checked before the setting; the accepted rows tick the box so that ShowTitle returns
  // mrOk without a window.
  const Case cases[] = {
      {1, false, true},  {4, false, true},  {8, false, true},  {8, true, true},
      {15, true, false}, {16, true, false}, {24, true, false}, {32, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " bits, DoNotShow " << c.doNotShow);
    SetDoNotShow(c.doNotShow);
    // Emptied for each row, or an earlier refusal would be counted again.
    messages.clear();
    TfmTitle title;
    // Replaces the depth the window would read, so the result does not depend on the display
    // running the test.
    title.ScreenDepth = [&] { return c.depth; };
    shown = false;
    const int result = Show(title, [&] { title.close(); });
    EXPECT_FALSE(shown);
    if (c.refused) {
      EXPECT_EQ(result, TfmTitle::mrCancel);
      EXPECT_EQ(messages, QStringList{kColourMessage});
    } else {
      EXPECT_EQ(result, TfmTitle::mrOk);
      EXPECT_TRUE(messages.isEmpty());
    }
  }
}

TEST_F(TitleWindow, TheLinkOpensTheSiteAddress) {
  TfmTitle title;
  // Set before PrepareTitle, so the window is prepared with this address.
  title.SiteAddress = QStringLiteral("https://example.org/gravok/");
  title.PrepareTitle();
  title.show();
  QTest::mouseClick(title.lbLink, Qt::LeftButton);
  EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/gravok/")});
  // A press that leaves the label before the release is no click.
  QTest::mousePress(title.lbLink, Qt::LeftButton);
  QTest::mouseRelease(title.lbLink, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(opened.size(), 1);
  EXPECT_EQ(title.lbLink->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TitleWindow, AFailedWriteOfTheBoxIsAnError) {
  TfmTitle title;
  // The folders do not exist, so the file cannot be created.
  title.SettingsPath = dir.filePath(QStringLiteral("no/such/folder/gravok.ini"));
  title.PrepareTitle();
  // setChecked() does not emit clicked(), so nothing is written yet. The handler is then called
  // directly, because an exception must not pass through Qt's event handling.
  title.cbDoNotShow->setChecked(true);
  EXPECT_THROW(title.cbDoNotShowClick(), files::IniWriteError);
}

}  // namespace
