// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/Fonts.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "scores/ui/Name.h"
#include "support/GameFolderTest.h"

namespace {

// Drives the dialog that asks for the player's name after a game and checks both the answer it
// returns and the list of names kept in the settings file. A test fills the file, lets RunModal
// show the dialog while a callback plays the user, then compares the combo box with what
// StoredNames reads back. The static flag NamesChanged links the showings: once a name has been
// picked or typed, later closings write the list too. SetUp therefore clears it before each test.
const QString kNames = QStringLiteral("Names");

class NameDialog : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    // Every test is a fresh run of the game.
    TfmName::NamesChanged = false;
  }

  QString Path() const { return files::SettingsPath(); }
  // A new object for each use, so that a test reads the file as it is now and not as it was before
  // the dialog wrote to it.
  files::IniFile Ini() const { return files::IniFile(Path()); }
  // The names are the keys of the section, and their order in the file is the order in which the
  // dialog offers them.
  void WriteNames(const QStringList& names) const {
    for (const QString& name : names) Ini().WriteKey(kNames, name);
  }
  // Lines added by hand at the end of the file (the INI layer would fold
  // names equal but for case).
  void AppendByHand(const char* lines) const {
    // The lines fall into whichever section stands last, so the caller either brings the [Names]
    // header along or relies on that section being at the end.
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(lines);
  }
  // The keys in file order with escapes such as %20 decoded, but without the trimming and folding
  // that the dialog applies to what it shows.
  QStringList StoredNames() const { return Ini().ReadSectionKeys(kNames); }
  static QStringList Listed(const TfmName& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.cbName->count(); ++i) items << dialog.cbName->itemText(i);
    return items;
  }

  // Shows the dialog modally with the game-over text; `player` acts on it
  // and must close it.
  int RunModal(TfmName& dialog, const std::function<void()>& player) {
    dialog.lbInfo->setText(QStringLiteral("Game over! Your score is 1234"));
    // The zero timer fires only once exec runs its event loop, so the player meets a dialog that
    // is already on screen.
    QTimer::singleShot(0, &dialog, [&] {
      player();
      // Without this, a player who fails to close the dialog would leave exec waiting forever; the
      // test fails instead.
      if (dialog.isVisible()) {
        ADD_FAILURE() << "the player left the dialog open";
        dialog.reject();
      }
    });
    return dialog.exec();
  }

  // The player types over the whole text field.
  static void TypeName(TfmName& dialog, const QString& name) {
    QLineEdit* field = dialog.cbName->lineEdit();
    field->selectAll();
    // Real key events, one per character, let the inline completion react as it does to typing.
    // The character travels as the event's text, so letters without a key code of their own work
    // too.
    for (QChar c : name) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(field, &press);
    }
  }
};

TEST_F(NameDialog, WithoutRememberedNamesOffersNonameAndWritesNothing) {
  TfmName dialog;
  const int reply = RunModal(dialog, [&] {
    EXPECT_EQ(dialog.cbName->count(), 0);
    EXPECT_EQ(dialog.cbName->currentText(), "Noname");
    dialog.btYes->click();
  });
  EXPECT_EQ(reply, TfmName::Yes);
  EXPECT_EQ(dialog.cbName->currentText(), "Noname");
  // Accepting the offered name untouched does not count as a change, so not even an empty settings
  // file appears.
  EXPECT_FALSE(QFileInfo::exists(Path()));
}

TEST_F(NameDialog, PickingANameAndAnsweringNoStillRemembersTheOrder) {
  WriteNames({"Alpha", "Beta"});
  TfmName dialog;
  const int reply = RunModal(dialog, [&] {
    EXPECT_EQ(Listed(dialog), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(dialog.cbName->currentText(), "Alpha");
    QTest::keyClick(dialog.cbName, Qt::Key_Down);  // picks the next name of the list
    EXPECT_EQ(dialog.cbName->currentText(), "Beta");
    dialog.btNo->click();
  });
  EXPECT_EQ(reply, TfmName::No);
  // The answer No refuses the score entry, not the choice of name: Beta still moves to the front.
  EXPECT_EQ(StoredNames(), (QStringList{"Beta", "Alpha"}));
}

TEST_F(NameDialog, ANewNameGoesFirstAndReachesTheCallerUnchanged) {
  WriteNames({"Alpha", "Beta"});
  TfmName dialog;
  const int reply = RunModal(dialog, [&] {
    TypeName(dialog, "Gamma  ");
    dialog.btYes->click();
  });
  EXPECT_EQ(reply, TfmName::Yes);
  EXPECT_EQ(dialog.cbName->currentText(), "Gamma  ");  // the caller trims
  // The stored name is trimmed, though the text left for the caller keeps its two blanks.
  EXPECT_EQ(StoredNames(), (QStringList{"Gamma", "Alpha", "Beta"}));
}

TEST_F(NameDialog, KeysAndEnterEscapeAnswerLikeTheButtons) {
  struct Case {
    Qt::Key key;
    int answer;
  };
  for (const Case c : {Case{Qt::Key_Return, TfmName::Yes}, Case{Qt::Key_Enter, TfmName::Yes},
                       Case{Qt::Key_Escape, TfmName::No}}) {
    WriteNames({"Alpha"});
    TfmName dialog;
    const int reply = RunModal(dialog, [&] {
      TypeName(dialog, "Delta");
      QTest::keyClick(dialog.cbName->lineEdit(), c.key);
    });
    EXPECT_EQ(reply, c.answer);
    EXPECT_EQ(dialog.cbName->currentText(), "Delta");
    EXPECT_EQ(StoredNames(), (QStringList{"Delta", "Alpha"}));
    // The next pass has to start with Delta unknown again, or it would not show that the key
    // stores a new name.
    QFile::remove(Path());
  }
}

// The name offered is taken with a single Enter, the remembered one or the
// one the inline completion filled in.
TEST_F(NameDialog, OneEnterTakesTheNameShown) {
  struct Case {
    const char* what;
    const char* typed;
    const char* taken;
  };
  const Case cases[] = {
      {"the remembered name", "", "Alpha"},
      {"a name completed from its first letters", "Be", "Beta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteNames({"Alpha", "Beta"});
    TfmName dialog;
    int enters = 0;
    const int reply = RunModal(dialog, [&] {
      if (*c.typed) TypeName(dialog, QString::fromLatin1(c.typed));
      // Up to three presses are allowed, so a dialog that spends the first Enter on closing a
      // completion gives a count of 2 and a clear failure.
      for (; enters < 3 && dialog.isVisible(); ++enters)
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(reply, TfmName::Yes);
    EXPECT_EQ(dialog.cbName->currentText(), QString::fromLatin1(c.taken));
    QFile::remove(Path());
  }
}

TEST_F(NameDialog, NamesEqualButForCaseAreShownOnceAndBlanksNever) {
  AppendByHand("[Names]\nalpha=\nBeta=\n%20%20%20=\nALPHA%20=\nCarol=\n");
  TfmName dialog;
  RunModal(dialog, [&] {
    // Of names equal but for case, the one nearest the end shows, in its place.
    EXPECT_EQ(Listed(dialog), (QStringList{"Beta", "ALPHA", "Carol"}));
    dialog.btNo->click();
  });
  EXPECT_EQ(StoredNames(), (QStringList{"alpha", "Beta", "   ", "ALPHA ", "Carol"}));  // untouched

  RunModal(dialog, [&] {
    // Typing blanks counts as a change, so this closing rewrites the list. The blank name itself
    // is not stored, and the folded list replaces the five lines from before.
    TypeName(dialog, "   ");
    dialog.btYes->click();
  });
  EXPECT_EQ(dialog.cbName->currentText(), "   ");
  EXPECT_EQ(StoredNames(), (QStringList{"Beta", "ALPHA", "Carol"}));
}

TEST_F(NameDialog, OnceTouchedEveryLaterClosingRewritesTheList) {
  WriteNames({"Alpha", "Beta"});
  TfmName dialog;
  RunModal(dialog, [&] { dialog.btYes->click(); });
  EXPECT_FALSE(TfmName::NamesChanged);

  RunModal(dialog, [&] {
    QTest::keyClick(dialog.cbName, Qt::Key_Down);
    dialog.btYes->click();
  });
  EXPECT_TRUE(TfmName::NamesChanged);
  EXPECT_EQ(StoredNames(), (QStringList{"Beta", "Alpha"}));

  // Names added by hand meanwhile; the next showing is not touched at all,
  // yet its closing writes the list as shown, duplicates folded.
  AppendByHand("beta=\nZed=\n");
  RunModal(dialog, [&] {
    // The file now holds Beta, Alpha, beta, Zed. The later beta wins over Beta and keeps its own
    // place, which leaves Alpha in front.
    EXPECT_EQ(Listed(dialog), (QStringList{"Alpha", "beta", "Zed"}));
    dialog.btNo->click();
  });
  EXPECT_EQ(StoredNames(), (QStringList{"Alpha", "beta", "Zed"}));
}

TEST_F(NameDialog, AnyTextSurvivesAsAName) {
  // Characters with a meaning in an INI file. Were the percent sign stored as it is, %41 would
  // come back as the letter A.
  const QString odd = QStringLiteral("[x]=;y %41 \u00e9");
  TfmName dialog;
  RunModal(dialog, [&] {
    TypeName(dialog, odd);
    dialog.btYes->click();
  });
  EXPECT_EQ(dialog.cbName->currentText(), odd);
  RunModal(dialog, [&] {
    EXPECT_EQ(Listed(dialog), QStringList{odd});
    EXPECT_EQ(dialog.cbName->currentText(), odd);
    dialog.btNo->click();
  });
}

TEST_F(NameDialog, AFailedWriteIsShownAndTheAnswerStands) {
  // A folder at that path makes opening the file for writing fail, whatever rights the user
  // running the tests has.
  ASSERT_TRUE(QDir().mkpath(Path()));  // a folder where the file should be
  TfmName dialog;
  const int reply = RunModal(dialog, [&] {
    TypeName(dialog, "Alpha");
    dialog.btYes->click();
  });
  EXPECT_EQ(reply, TfmName::Yes);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(messages, QStringList{QStringLiteral("Unable to write to ") + Path()});
}

TEST_F(NameDialog, WindowFitsItsTextAndSitsOverTheMainWindow) {
  QWidget mainWindow;
  mainWindow.setGeometry(100, 80, 576, 499);
  mainWindow.show();
  TfmName dialog(&mainWindow);
  int shortHeight = 0;
  for (const char* text : {"Short",
                           "Game over! Your score is 1234\nTo save this result in local score table "
                           "enter your name in edit field below and press button \"Yes\".\n"
                           "Press button \"No\" to cancel."}) {
    SCOPED_TRACE(text);
    dialog.lbInfo->setText(QString::fromLatin1(text));
    // The checks inside are all EXPECT: a failed ASSERT would leave the lambda before btNo is
    // clicked, and exec would not return.
    QTimer::singleShot(0, &dialog, [&] {
      const QRect info = dialog.lbInfo->geometry();
      const QRect name = dialog.cbName->geometry();
      const QRect yes = dialog.btYes->geometry();
      const QRect no = dialog.btNo->geometry();
      EXPECT_EQ(info.topLeft(), QPoint(0, 0));
      EXPECT_EQ(info.width(), dialog.width());
      EXPECT_GE(info.height(), dialog.lbInfo->fontMetrics().height());
      // QRect::bottom is the last row inside the rectangle, so adding 6 leaves five free rows.
      EXPECT_EQ(name, QRect(5, info.bottom() + 6, 274, 21));
      // The field covers columns 5 to 278, so No starts at 207 and ends flush with it at 278. Yes,
      // 77 to the left, covers 130 to 201 and leaves a gap of five.
      EXPECT_EQ(no, QRect(name.right() - 71, name.bottom() + 6, 72, 25));
      EXPECT_EQ(yes, no.translated(-77, 0));
      // The window keeps a few pixels below and right of its controls.
      EXPECT_EQ(dialog.size(), QSize(283, no.bottom() + 1 + 4));
      const QSize outer = dialog.ArrangedOuterSize();
      EXPECT_EQ(outer.width(), 274 + 15);
      EXPECT_EQ(outer.height(),
                dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight) + info.height() + 21 + 25 + 20);
      EXPECT_LE((dialog.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 2);
      // Zero marks the first pass, which records the height of the one-line text for the second to
      // compare with.
      if (shortHeight == 0)
        shortHeight = info.height();
      else
        EXPECT_GT(info.height(), 2 * shortHeight);  // the long text wraps
      dialog.btNo->click();
    });
    dialog.exec();
  }
}

}  // namespace
