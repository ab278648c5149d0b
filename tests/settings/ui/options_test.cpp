// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/Fonts.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "settings/ui/Options.h"
#include "support/GameFolderTest.h"

namespace {

// Drives the options dialog as a player would and checks what it shows, what reaches the settings
// file and what its Changed flag reports. RunModal queues a test's actions and then enters exec,
// so they run inside the dialog's own event loop while it is on screen. Tests seed the file with
// WriteFile, compare the controls through TrainingShown and the stored values through Read or
// FileBytes. Reported write failures are collected in messages.
class OptionsDialog : public GameFolderTest {
 protected:
  QString Path() const { return files::SettingsPath(); }
  // Replaces the whole file on each call. It returns void because ASSERT_TRUE requires that; a
  // failed assertion leaves only this helper, not the calling test.
  void WriteFile(const char* text) const {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  // A file that cannot be opened gives the same empty result as an empty one, so a test that cares
  // about existence has to check it separately.
  QByteArray FileBytes() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  int Read(const char* section, const char* key) const {
    // The fallback -99 is a value no test expects, so a key that was never written fails the
    // comparison instead of passing as 0.
    return files::IniFile(Path()).ReadInteger(QString::fromLatin1(section), QString::fromLatin1(key), -99);
  }

  // Runs the dialog modally; `player` acts while it is on screen and
  // leaves it through the Close button unless it closes it itself.
  int RunModal(TfmOptions& dialog, const std::function<void()>& player = {}) {
    // Must be queued before exec, which blocks until the dialog is left. The lambda may capture by
    // reference because exec returns before this function's locals go away.
    QTimer::singleShot(0, &dialog, [&] {
      if (player) player();
      // Skipped when the player's action has already closed the dialog, as the Escape test does.
      if (dialog.isVisible()) dialog.btClose->click();
    });
    return dialog.exec();
  }

  // What the training part of the dialog shows.
  struct Shown {
    QString size, speed;
    bool showNext, diagonal, enabled;
    // Lets EXPECT_EQ compare the whole training part in one step.
    bool operator==(const Shown&) const = default;
  };
  static Shown TrainingShown(const TfmOptions& dialog) {
    return {dialog.cbSize->currentText(), dialog.cbSpeed->currentText(), dialog.cbShowNext->isChecked(),
            dialog.cbDiagonal->isChecked(), dialog.gbTraining->isEnabled()};
  }
};

// Training play for type 2: the dialog shows it as Classic gravok, Small, Slow, with both check
// boxes clear.
constexpr const char* kTrainingClassic =
    "[Common]\nGameType=2\nSoundOn=1\nDropDown=0\n"
    "[GameType2]\nTournament=0\nSize=0\nSpeed=1\nShowNext=0\nDiagonal=0\n";

TEST_F(OptionsDialog, ShowingAndClosingWithoutATouchWritesNothing) {
  TfmOptions dialog;
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
  EXPECT_FALSE(dialog.Changed);
  // The dialog started from defaults with no file, and closing it must not create one holding
  // them.
  EXPECT_FALSE(QFileInfo::exists(Path()));

  // Escape leaves the dialog like its Close button does.
  WriteFile(kTrainingClassic);
  const QByteArray before = FileBytes();
  EXPECT_EQ(RunModal(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Changed);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OptionsDialog, ShowsTheFileAsItIsAtEachShowing) {
  TfmOptions dialog;  // created before the file exists: all defaults
  EXPECT_EQ(dialog.cbGameType->currentText(), "Hex gravok");
  EXPECT_EQ(dialog.rgTournament->ItemIndex(), 0);
  // The items run opposite to the stored flags: item 0 is DropDown=1 and item 1 is DropDown=0. In
  // rgTournament, item 0 is likewise Tournament=1.
  EXPECT_EQ(dialog.rgKeyboard->ItemIndex(), 1);

  WriteFile(kTrainingClassic);
  // The dialog was built when no file existed, so these values can only come from a refill at
  // showing.
  RunModal(dialog, [&] {
    EXPECT_EQ(dialog.cbGameType->currentText(), "Classic gravok");
    EXPECT_EQ(dialog.rgTournament->ItemIndex(), 1);
    EXPECT_EQ(TrainingShown(dialog), (Shown{"Small", "Slow", false, false, true}));
    // A real change from index 0; it sets Changed here and is found again as "Large" at the next
    // showing.
    dialog.cbSize->setCurrentIndex(2);
  });
  EXPECT_TRUE(dialog.Changed);

  // Another showing clears the flag again and shows what others wrote.
  files::IniFile(Path()).WriteBool(QStringLiteral("Common"), QStringLiteral("DropDown"), true);
  RunModal(dialog, [&] {
    EXPECT_FALSE(dialog.Changed);
    EXPECT_EQ(dialog.rgKeyboard->ItemIndex(), 0);
    EXPECT_EQ(dialog.cbSize->currentText(), "Large");
  });
  // Filling the controls from the file must not count as a change by the player.
  EXPECT_FALSE(dialog.Changed);
}

TEST_F(OptionsDialog, EveryChangeOfAControlIsWrittenAtOnce) {
  struct Case {
    const char* what;
    std::function<void(TfmOptions&)> act;
    const char* section;
    const char* key;
    int stored;
  };
  // Each action moves a control away from its value in kTrainingClassic, for example Size from 0
  // to 2. Choosing the value already set would write nothing.
  const Case cases[] = {
      {"size", [](TfmOptions& d) { d.cbSize->setCurrentIndex(2); }, "GameType2", "Size", 2},
      {"speed", [](TfmOptions& d) { d.cbSpeed->setCurrentIndex(3); }, "GameType2", "Speed", 3},
      {"preview", [](TfmOptions& d) { d.cbShowNext->click(); }, "GameType2", "ShowNext", 1},
      {"diagonal", [](TfmOptions& d) { d.cbDiagonal->click(); }, "GameType2", "Diagonal", 1},
      {"tournament", [](TfmOptions& d) { d.rgTournament->Item(0)->click(); }, "GameType2", "Tournament", 1},
      // The drop mode is common to all game types.
      {"one touch drop", [](TfmOptions& d) { d.rgKeyboard->Item(0)->click(); }, "Common", "DropDown", 1},
      {"game type", [](TfmOptions& d) { d.cbGameType->setCurrentIndex(3); }, "Common", "GameType", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(kTrainingClassic);
    TfmOptions dialog;
    RunModal(dialog, [&] {
      c.act(dialog);
      EXPECT_TRUE(dialog.Changed);
      // Read while the dialog is still open, so the value was stored by the change itself and not
      // on closing. The same check after RunModal shows that closing keeps it.
      EXPECT_EQ(Read(c.section, c.key), c.stored);
    });
    EXPECT_TRUE(dialog.Changed);
    EXPECT_EQ(Read(c.section, c.key), c.stored);
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(OptionsDialog, ClickingTheSelectedItemChangesNothing) {
  // The empty file gives the defaults, with tournament play selected; the other text has training
  // selected, so both items of rgTournament are tried.
  for (const char* file : {"", kTrainingClassic}) {
    WriteFile(file);
    const QByteArray before = FileBytes();
    TfmOptions dialog;
    RunModal(dialog, [&] {
      QRadioButton* selected = dialog.rgTournament->Item(dialog.rgTournament->ItemIndex());
      // Clicks near the left edge at half height, as a real mouse press on the item already
      // chosen.
      QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(8, selected->height() / 2));
      // Calls the handler directly as well, so that it must itself notice that the selection is
      // the same.
      dialog.rgTournamentClick();
      QRadioButton* drop = dialog.rgKeyboard->Item(dialog.rgKeyboard->ItemIndex());
      QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(8, drop->height() / 2));
    });
    EXPECT_FALSE(dialog.Changed);
    EXPECT_EQ(FileBytes(), before);
  }
}

TEST_F(OptionsDialog, TournamentPlayShowsItsFixedValuesDisabled) {
  // Stored training options that tournament play overrides.
  struct Case {
    int gameType;
    bool diagonal;
  };
  // The flag is the diagonal setting tournament play should show: on for types 0 and 1, off for 2
  // and 3.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.gameType);
    // The first arg fills both %1 places. Diagonal is stored as the opposite of what is expected,
    // so for type 0 the file says 0 and the box must still be checked.
    const QByteArray text = QStringLiteral(
                                "[Common]\nGameType=%1\n[GameType%1]\nTournament=1\nSize=0\nSpeed=3\n"
                                "ShowNext=1\nDiagonal=%2\n")
                                .arg(c.gameType)
                                .arg(c.diagonal ? 0 : 1)
                                .toLatin1();
    WriteFile(text.constData());
    TfmOptions dialog;
    RunModal(dialog, [&] {
      EXPECT_EQ(dialog.cbGameType->currentIndex(), c.gameType);
      EXPECT_EQ(dialog.rgTournament->ItemIndex(), 0);
      EXPECT_EQ(TrainingShown(dialog), (Shown{"Standard", "Tournament", false, c.diagonal, false}));
      for (QWidget* w : {static_cast<QWidget*>(dialog.cbSize), static_cast<QWidget*>(dialog.cbSpeed),
                         static_cast<QWidget*>(dialog.cbShowNext), static_cast<QWidget*>(dialog.cbDiagonal)})
        EXPECT_FALSE(w->isEnabled());
    });
  }
}

TEST_F(OptionsDialog, AnotherGameTypeReceivesTheChoicesOnDisplay) {
  WriteFile(
      "[Common]\nGameType=2\n"
      "[GameType2]\nTournament=0\nSize=2\nSpeed=3\nShowNext=0\nDiagonal=0\n"
      "[GameType1]\nTournament=1\nSize=0\nSpeed=1\nShowNext=1\nDiagonal=1\n");
  TfmOptions dialog;
  RunModal(dialog, [&] {
    // Type 1 has its own stored options, Tournament=1, Size=0 and Speed=1, but the choices shown
    // for type 2 replace them: training, size 2, speed 3.
    dialog.cbGameType->setCurrentIndex(1);  // "Hex quinzo"
    EXPECT_EQ(dialog.cbGameType->currentText(), "Hex quinzo");
    EXPECT_EQ(dialog.rgTournament->ItemIndex(), 1);
    EXPECT_EQ(TrainingShown(dialog), (Shown{"Large", "Fast", false, false, true}));
  });
  EXPECT_EQ(Read("Common", "GameType"), 1);
  EXPECT_EQ(Read("GameType1", "Tournament"), 0);
  EXPECT_EQ(Read("GameType1", "Size"), 2);
  EXPECT_EQ(Read("GameType1", "Speed"), 3);
  EXPECT_EQ(Read("GameType1", "ShowNext"), 0);
  EXPECT_EQ(Read("GameType1", "Diagonal"), 0);
  // The type left behind keeps what it had.
  EXPECT_EQ(Read("GameType2", "Size"), 2);
}

TEST_F(OptionsDialog, TournamentAndBackLeavesTheTournamentValuesAsTraining) {
  for (const bool hexagonal : {true, false}) {
    SCOPED_TRACE(hexagonal ? "hexagonal" : "square");
    WriteFile(
        hexagonal
            ? "[Common]\nGameType=0\n[GameType0]\nTournament=0\nSize=0\nSpeed=2\nShowNext=1\nDiagonal=0\n"
            : "[Common]\nGameType=3\n[GameType3]\nTournament=0\nSize=0\nSpeed=2\nShowNext=1\nDiagonal=1\n");
    TfmOptions dialog;
    RunModal(dialog, [&] {
      EXPECT_EQ(TrainingShown(dialog), (Shown{"Small", "Medium", true, !hexagonal, true}));
      // Puts the fixed tournament values into the controls, so the Small and Medium chosen before
      // are lost.
      dialog.rgTournament->Item(0)->click();
      EXPECT_EQ(TrainingShown(dialog), (Shown{"Standard", "Tournament", false, hexagonal, false}));
      // Only enables the training group again. Its controls keep Standard and Tournament, which
      // are then stored as Size=1 and Speed=6.
      dialog.rgTournament->Item(1)->click();
      EXPECT_EQ(TrainingShown(dialog), (Shown{"Standard", "Tournament", false, hexagonal, true}));
    });
    const char* section = hexagonal ? "GameType0" : "GameType3";
    EXPECT_EQ(Read(section, "Tournament"), 0);
    EXPECT_EQ(Read(section, "Size"), 1);
    EXPECT_EQ(Read(section, "Speed"), 6);
    EXPECT_EQ(Read(section, "ShowNext"), 0);
    EXPECT_EQ(Read(section, "Diagonal"), hexagonal ? 1 : 0);
  }
}

TEST_F(OptionsDialog, AFailedWriteIsShownAndKeepsThePlayersChoice) {
  // A folder where the file should be: it reads as empty and cannot be written.
  ASSERT_TRUE(QDir().mkpath(Path()));
  TfmOptions dialog;
  const QString failure = QStringLiteral("Unable to write to ") + Path();
  RunModal(dialog, [&] {
    dialog.rgKeyboard->Item(0)->click();
    // One message per failed write: this is the first, the tournament click adds a second and
    // closing adds the third.
    EXPECT_EQ(messages, QStringList{failure});
    EXPECT_TRUE(dialog.Changed);
    EXPECT_EQ(dialog.rgKeyboard->ItemIndex(), 0);  // not refilled from the file

    // With nothing readable the dialog starts in tournament play, so choosing item 1 is a real
    // change and tries another write.
    dialog.rgTournament->Item(1)->click();
    EXPECT_EQ(dialog.rgTournament->ItemIndex(), 1);
    EXPECT_TRUE(dialog.gbTraining->isEnabled() == false);  // the refill that would enable it never ran
  });
  // Closing tries once more, reports again and still closes.
  EXPECT_EQ(messages.size(), 3);
  EXPECT_EQ(messages.last(), failure);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.Changed);
}

TEST_F(OptionsDialog, TabWalksTheControlsInOrder) {
  WriteFile(kTrainingClassic);
  TfmOptions dialog;
  dialog.show();
  dialog.activateWindow();
  // Without an active window there is no focus widget to send the Tab key to.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.cbGameType->setFocus();
  // One full round, starting after cbGameType and ending on it. The radio groups are entered at
  // item 1 because the file stores Tournament=0 and DropDown=0; training play also keeps the four
  // option controls enabled, so Tab can stop on them.
  const QWidget* expected[] = {
      dialog.rgTournament->Item(1), dialog.cbSize,  dialog.cbSpeed,   dialog.cbShowNext, dialog.cbDiagonal,
      dialog.rgKeyboard->Item(1),   dialog.btClose, dialog.cbGameType};
  for (const QWidget* next : expected) {
    // The key goes to whatever holds the focus now, so each step starts where the last one landed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
  dialog.hide();
}

TEST_F(OptionsDialog, WindowHasTheDialogsFixedShapeAndTexts) {
  QWidget mainWindow;
  mainWindow.setGeometry(150, 60, 830, 719);
  mainWindow.show();
  TfmOptions dialog(&mainWindow);
  RunModal(dialog, [&] {
    // Compared while the dialog is on screen. The horizontal and vertical offsets together may
    // reach 2 pixels, which leaves room for rounding of the centres.
    EXPECT_LE((dialog.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 2);
  });

  EXPECT_EQ(dialog.windowTitle(), "Game options");
  EXPECT_EQ(dialog.size(), QSize(318, 274));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_FALSE(dialog.windowFlags() &
               (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(dialog.rgTournament->Item(0)->text(), "Internet tournament ");
  // Spans 243 to 307 across and 242 to 266 down, so the point (270, 255) tested below lies inside
  // it.
  EXPECT_EQ(dialog.btClose->geometry(), QRect(243, 242, 65, 25));
  EXPECT_EQ(dialog.cbSize->count(), 3);
  EXPECT_EQ(dialog.cbSpeed->itemText(6), "Tournament");
  // The button lies over the keyboard group and must stay clickable.
  EXPECT_EQ(dialog.childAt(270, 255), dialog.btClose);
}

}  // namespace
