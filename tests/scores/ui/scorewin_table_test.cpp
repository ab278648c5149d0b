// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "files/Paths.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSort.h"
#include "scorewin_fixture.h"

#include <sys/resource.h>
#include <csignal>

namespace scorewin {
namespace {

// The right edge (exclusive) of a widget in its window.
int RightOf(const QWidget* w) { return w->mapTo(w->window(), QPoint(w->width(), 0)).x(); }

// Type 2 comes before 1 and 0, which puts Bob's 900 below every unpublished result. Within type 2,
// Fay's 700 leads and the three scores of 200 fall back to the date: day 3, 2, 1 gives Dan, Eve,
// Ann. The record of game type 1 shows only after the switch.
TEST_F(ScoreWindow, ShowsTheRecordsOfHexGravokInTheDefaultOrder) {
  WriteScores({
      {0, TrainingGame, 300, Day(3), "Cleo", "Size=Small, Speed=Fast"},
      {0, UnpublishedResult, 200, Day(1), "Ann"},
      {0, PublishedResult, 900, Day(2), "Bob"},
      {0, UnpublishedResult, 200, Day(3), "Dan"},
      {0, UnpublishedResult, 200, Day(2), "Eve"},
      {0, UnpublishedResult, 700, Day(1), "Fay"},
      {1, UnpublishedResult, 999, Day(1), "Other game"},
  });
  TfmScore& f = Open();
  EXPECT_EQ(f.windowTitle(), "Score table");
  EXPECT_EQ(f.cbGame->currentText(), "Hex Gravok");
  // Score type, then score, then the newest first.
  EXPECT_EQ(Names(), (QStringList{"Fay", "Dan", "Eve", "Ann", "Bob", "Cleo"}));
  EXPECT_EQ(Column(1), (QStringList{"2", "2", "2", "2", "1", "0"}));
  EXPECT_EQ(Scores(), (QStringList{"700", "200", "200", "200", "900", "300"}));
  EXPECT_EQ(Marks(), QStringList(6, QString()));
  EXPECT_EQ(Column(3)[0], TfmScore::FormatDate(scores::DateTimeToDays(Day(1)), QLocale::system()));
  EXPECT_EQ(f.LB->currentRow(), 0);
  EXPECT_TRUE(f.Memo->toPlainText().isEmpty());
  // The list itself was sorted, so the file keeps this order at its next save.
  EXPECT_EQ(scores::ScoreRecord(book->Lists()[0].first()).GetName(), "Fay");

  f.cbGame->setCurrentIndex(1);
  // The handler is called directly after the index is set, so the test doesn't depend on a change
  // made by code reaching it.
  f.cbGameChange();
  EXPECT_EQ(Names(), QStringList{"Other game"});
}

// Both game types are loaded at once, 5 rows in the first and 30 in the second, so the scroll bar
// has to follow the rows on show and not the size of the file.
TEST_F(ScoreWindow, TheGridScrollsOnlyWhenItsRowsOverflow) {
  std::vector<Rec> records;
  records.reserve(35);
  for (int i = 0; i < 5; ++i) records.push_back({0, TrainingGame, 100 + i});
  for (int i = 0; i < 30; ++i) records.push_back({1, TrainingGame, 100 + i});
  WriteScores(records);
  TfmScore& f = Open();
  f.show();
  // Lets pending layout events run first. The scroll bar's visibility is settled by the layout,
  // and isVisible() is false for any child of a hidden window.
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.LB->verticalScrollBar()->isVisible()) << "5 rows";
  f.cbGame->setCurrentIndex(1);
  f.cbGameChange();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.LB->verticalScrollBar()->isVisible()) << "30 rows";
  f.hide();
}

TEST_F(ScoreWindow, DatesUseTheLocaleSeparatorsAndATwelveHourClock) {
  struct Case {
    const char* locale;
    QDateTime when;
    const char* shown;
  };
  // Year, month and day keep their order everywhere and only the separators change: Finnish has
  // dots in the time too, German just in the date. The hours cover both ends of the twelve hour
  // clock, where 0:30 is 12:30 AM and 12:00 is 12:00 PM, and 13:07 becomes 01:07 PM.
  const Case cases[] = {
      {"en_US", Day(5, 13, 7), "2024/03/05 01:07 PM"},  {"en_US", Day(5, 0, 30), "2024/03/05 12:30 AM"},
      {"en_US", Day(5, 12, 0), "2024/03/05 12:00 PM"},  {"de_DE", Day(5, 9, 5), "2024.03.05 09:05 AM"},
      {"fi_FI", Day(5, 23, 59), "2024.03.05 11.59 PM"}, {"sv_SE", Day(5, 9, 5), "2024-03-05 09:05 AM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(TfmScore::FormatDate(scores::DateTimeToDays(c.when), QLocale(QString::fromLatin1(c.locale))),
              QString::fromLatin1(c.shown));
  }
  // A damaged date shows nothing rather than stopping the table.
  EXPECT_EQ(TfmScore::FormatDate(1e300, QLocale::c()), QString());
}

// Each step starts from the key list the step before left in SortKeys(), so the order of the steps
// matters. A button whose key isn't first sets its preset. If its key is already first, the other
// three move round by one: type, score, date becomes score, date, type.
TEST_F(ScoreWindow, SortButtonsSetTheirPresetOrRotateTheTieBreakers) {
  WriteScores({
      {0, UnpublishedResult, 500, Day(1), "beta"},
      {0, TrainingGame, 900, Day(4), "Alpha"},
      {0, PublishedResult, 500, Day(3), "alpha"},
      {0, UnpublishedResult, 100, Day(2), "Gamma"},
  });
  TfmScore& f = Open();
  struct Step {
    QPushButton* TfmScore::*button;
    scores::SortKeyList keys;
    QStringList names;
  };
  // The names alpha and Alpha compare equal without regard to case, so the next key decides. By
  // type the published alpha (1) precedes the training Alpha (0), and after the rotation the score
  // puts 900 before 500.
  const Step steps[] = {
      {&TfmScore::btSortName,
       {M::smNameAsc, M::smScoreTypeDesc, M::smScoreDesc, M::smDateDesc},
       {"alpha", "Alpha", "beta", "Gamma"}},
      // Again: the names stay ascending, the tie-breakers rotate.
      {&TfmScore::btSortName,
       {M::smNameAsc, M::smScoreDesc, M::smDateDesc, M::smScoreTypeDesc},
       {"Alpha", "alpha", "beta", "Gamma"}},
      {&TfmScore::btSortScore,
       {M::smScoreDesc, M::smScoreTypeDesc, M::smDateDesc, M::smNameAsc},
       {"Alpha", "beta", "alpha", "Gamma"}},
      {&TfmScore::btSortDate,
       {M::smDateDesc, M::smScoreTypeDesc, M::smScoreDesc, M::smNameAsc},
       {"Alpha", "alpha", "Gamma", "beta"}},
      {&TfmScore::btSortGame,
       {M::smScoreTypeDesc, M::smScoreDesc, M::smDateDesc, M::smNameAsc},
       {"beta", "Gamma", "alpha", "Alpha"}},
      {&TfmScore::btSortGame,
       {M::smScoreTypeDesc, M::smDateDesc, M::smNameAsc, M::smScoreDesc},
       {"Gamma", "beta", "alpha", "Alpha"}},
      {&TfmScore::btSortGame,
       {M::smScoreTypeDesc, M::smNameAsc, M::smScoreDesc, M::smDateDesc},
       {"beta", "Gamma", "alpha", "Alpha"}},
      {&TfmScore::btSortGame,
       {M::smScoreTypeDesc, M::smScoreDesc, M::smDateDesc, M::smNameAsc},
       {"beta", "Gamma", "alpha", "Alpha"}},
  };
  // The last four steps all press btSortGame. The first sets the preset and three rotations of
  // three tie-breakers lead back to it, so the last step repeats the first one's keys and names.
  for (const Step& step : steps) {
    (f.*step.button)->click();
    SCOPED_TRACE((f.*step.button)->text().toStdString());
    EXPECT_EQ(scores::SortKeys(), step.keys);
    EXPECT_EQ(Names(), step.names);
  }
  // An empty key list takes the clicked button's preset.
  scores::SortKeys().clear();
  f.btSortDate->click();
  // front() needs a non-empty list, so this also relies on the click having filled it again.
  EXPECT_EQ(scores::SortKeys().front(), M::smDateDesc);
}

// The tick in the box and the marks in the rows are separate states. A mark is the text "1" in
// column 0 and an unmarked row has an empty text there.
TEST_F(ScoreWindow, CheckAllMarksEveryRowUntilTheNextRefresh) {
  WriteScores({{0, TrainingGame, 100}, {0, TrainingGame, 200}, {0, TrainingGame, 300}});
  TfmScore& f = Open();
  EXPECT_TRUE(f.cbSelectAll->font().underline());

  QTest::mouseClick(f.cbSelectAll, Qt::LeftButton);
  EXPECT_EQ(Marks(), QStringList(3, "1"));
  Click(1, 0);  // a press in column 0 toggles that mark
  EXPECT_EQ(Marks(), (QStringList{"1", "", "1"}));

  // A sort removes the marks but leaves the box ticked.
  f.btSortScore->click();
  EXPECT_TRUE(f.cbSelectAll->isChecked());
  EXPECT_EQ(Marks(), QStringList(3, QString()));
  // Deleting goes by the marks in the rows. With the box still ticked but no row marked, it must
  // refuse and leave all three records in the file.
  f.btDel->click();
  EXPECT_EQ(boxes, QStringList{"No records checked."});
  EXPECT_EQ(FileLists()[0].size(), 3);

  // Unticking clears every mark; closing and changing the game type untick.
  Click(0, 0);
  f.cbSelectAll->setChecked(false);
  EXPECT_EQ(Marks(), QStringList(3, QString()));
  f.cbSelectAll->setChecked(true);
  // The index hasn't changed, yet the handler unticks the box all the same.
  f.cbGameChange();
  EXPECT_FALSE(f.cbSelectAll->isChecked());
  f.cbSelectAll->setChecked(true);
  f.btClose->click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.cbSelectAll->isChecked());
}

TEST_F(ScoreWindow, MarksStayInTheGridAndOnlyColumnZeroTogglesThem) {
  WriteScores({{0, UnpublishedResult, 100}, {0, UnpublishedResult, 200}});
  TfmScore& f = Open();
  // A copy of the list before the clicks. Comparing it at the end shows that a mark never gets
  // into the record data.
  const scores::ScoreList before = book->Lists()[0];
  Click(0, 2);
  Click(1, 1);
  EXPECT_EQ(Marks(), QStringList(2, QString()));
  // The right button toggles a mark as well. The position is taken from the cell's rectangle in
  // the viewport, which is the widget that receives the mouse events.
  QTest::mouseClick(f.LB->viewport(), Qt::RightButton, {},
                    f.LB->visualRect(f.LB->model()->index(1, 0)).center());
  EXPECT_EQ(Marks(), (QStringList{"", "1"}));
  EXPECT_EQ(book->Lists()[0], before);
}

// By keyboard alone: Tab goes through every control from the top down and
// back to the first (it walks no cells of the grid), and Space in the grid
// ticks or unticks the current row as a click on its box does.
TEST_F(ScoreWindow, TabGoesThroughEveryControlAndSpaceTicksARow) {
  WriteScores({{0, UnpublishedResult, 100}, {0, UnpublishedResult, 200}, {0, TrainingGame, 300}});
  TfmScore& f = Open();
  f.activateWindow();
  f.cbGame->setFocus();
  // Starts with the control after cbGame, as the focus is set there and the first Tab leaves it,
  // and ends with cbGame to prove that the round closes.
  const std::pair<QWidget*, const char*> controls[] = {
      {f.btSortGame, "btSortGame"},
      {f.btSortScore, "btSortScore"},
      {f.btSortDate, "btSortDate"},
      {f.btSortName, "btSortName"},
      {f.LB, "LB"},
      {f.Memo, "Memo"},
      {f.cbSelectAll, "cbSelectAll"},
      {f.btDel, "btDel"},
      {f.btInternet, "btInternet"},
      {f.btClose, "btClose"},
      {f.cbGame, "cbGame"},
  };
  const auto nameOf = [&](const QWidget* w) {
    for (const auto& [control, name] : controls)
      if (control == w) return QString::fromLatin1(name);
    return QStringLiteral("another widget");
  };
  QStringList expected, visited;
  for (const auto& [control, name] : controls) {
    expected << QString::fromLatin1(name);
    // The key goes to whatever has the focus now. If a control kept the focus, its name would turn
    // up twice in the visited list and show where the chain breaks.
    QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
    visited << nameOf(f.focusWidget());
  }
  EXPECT_EQ(visited, expected);

  f.LB->setFocus();
  QTest::keyClick(f.LB, Qt::Key_Down);
  EXPECT_EQ(f.LB->currentRow(), 1);
  QTest::keyClick(f.LB, Qt::Key_Space);
  EXPECT_EQ(Marks(), (QStringList{"", "1", ""}));
  QTest::keyClick(f.LB, Qt::Key_Down);
  QTest::keyClick(f.LB, Qt::Key_Space);
  // Row 1 was ticked first and row 2 after it. Going back up and pressing Space unticks row 1
  // again, so only the last row stays marked.
  QTest::keyClick(f.LB, Qt::Key_Up);
  QTest::keyClick(f.LB, Qt::Key_Space);
  EXPECT_EQ(Marks(), (QStringList{"", "", "1"}));
}

// The scores fall from 500 to 100, so R1 to R5 sit in rows 0 to 4 and the marks on rows 1 and 3
// stand for R2 and R4.
TEST_F(ScoreWindow, DeletesExactlyTheCheckedRowsAfterConfirmation) {
  WriteScores({{0, TrainingGame, 500, Day(1), "R1"},
               {0, TrainingGame, 400, Day(1), "R2"},
               {0, TrainingGame, 300, Day(1), "R3"},
               {0, TrainingGame, 200, Day(1), "R4"},
               {0, TrainingGame, 100, Day(1), "R5"},
               {1, TrainingGame, 100, Day(1), "Kept"}});
  TfmScore& f = Open();
  Click(1, 0);
  Click(3, 0);

  answers = {false};
  f.btDel->click();
  EXPECT_EQ(boxes, QStringList{"You are about to delete checked records. Continue?"});
  EXPECT_EQ(Names().size(), 5);
  // Answering No keeps the marks too, so the player can go on from the same choice.
  EXPECT_EQ(Marks(), (QStringList{"", "1", "", "1", ""}));

  // Ticking the box marks all five rows, including the two already marked. The three clicks then
  // clear rows 0, 2 and 4, leaving R2 and R4. Had the box toggled the marks instead, the clicks
  // would have left none.
  f.cbSelectAll->setChecked(true);
  Click(0, 0);
  Click(2, 0);
  Click(4, 0);
  answers = {true};
  f.btDel->click();
  EXPECT_EQ(Names(), (QStringList{"R1", "R3", "R5"}));
  EXPECT_FALSE(f.cbSelectAll->isChecked());
  const scores::ScoreLists saved = FileLists();
  ASSERT_EQ(saved[0].size(), 3);
  EXPECT_EQ(scores::ScoreRecord(saved[0][1]).GetName(), "R3");
  // Game type 1 has a list of its own, which deleting in game type 0 must not touch.
  EXPECT_EQ(saved[1].size(), 1);
}

TEST_F(ScoreWindow, ClickingARecordDescribesIt) {
  WriteScores({{0, UnpublishedResult, 300, Day(1), "Ann"},
               {0, PublishedResult, 200, Day(1), "Bob"},
               {0, TrainingGame, 100, Day(1), "Cleo", "Size=Large, Speed=Slow"}});
  TfmScore& f = Open();
  const char* const texts[] = {
      "Tournament game! The result wasn't published on Internet!",
      "Tournament game! The result was published on Internet!",
      "Training game!\nInfo: Size=Large, Speed=Slow",
  };
  // The default order puts the types 2, 1 and 0 in rows 0, 1 and 2, which lines the rows up with
  // the texts above.
  for (int row : {0, 1, 2}) {
    Click(row, 3);
    EXPECT_EQ(f.Memo->toPlainText(), texts[row]);
  }
  // The keyboard moves the current row and the description with it.
  QTest::keyClick(f.LB, Qt::Key_Up);
  EXPECT_EQ(f.Memo->toPlainText(), texts[1]);
  // Every refresh clears the description; a double click on an unpublished
  // record asks nothing.
  f.btSortGame->click();
  EXPECT_TRUE(f.Memo->toPlainText().isEmpty());
  DoubleClick(0, 3);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ScoreWindow, IconsFollowTheMarkAndTheScoreType) {
  struct Case {
    int column;
    const char* text;
    int icon;
  };
  // The icon number isn't the score type: type 1 maps to icon 2 and type 2 to icon 1. Columns 2
  // and 4 give -1, even for the text "1" that has an icon in the first two columns.
  const Case cases[] = {{0, "", 4},  {0, "1", 3},  {1, "0", 0}, {1, "1", 2},
                        {1, "2", 1}, {2, "1", -1}, {4, "", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(TfmScore::IconFor(c.column, QString::fromLatin1(c.text)), c.icon) << c.column << " " << c.text;
}

TEST_F(ScoreWindow, AGameSavedInTheBookOpensTheTableOnItsType) {
  WriteScores({{2, TrainingGame, 500, Day(1), "Old"}});
  TfmScore& f = Open();
  f.hide();
  // The window follows the saved game to type 2 without being shown. The name is trimmed to "Zoe",
  // and a game outside a tournament gets type 0, which puts it below Tim despite its higher score.
  Save(2, 700, "Size=Small, Speed=Slow", "  Zoe \t", false);
  Save(2, 100, "", "Tim", true);
  EXPECT_EQ(f.cbGame->currentIndex(), 2);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Names(), (QStringList{"Tim", "Zoe", "Old"}));
  EXPECT_EQ(Column(1), (QStringList{"2", "0", "0"}));
  const scores::ScoreLists saved = FileLists();
  ASSERT_EQ(saved[2].size(), 3);

  // The record goes to the file even when the lists in memory were changed
  // behind the window's back: the file is reloaded first.
  book->Lists()[2].clear();
  Save(2, 50, "", "Ivy", true);
  EXPECT_EQ(Names(), (QStringList{"Tim", "Ivy", "Zoe", "Old"}));

  // Read inside a lambda so that the file is closed again before the saves below try to write it.
  const QByteArray fileBefore = [] {
    QFile file(files::ScorePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  // These lie just outside the game types 0 to 3. Such a save must neither change the file nor
  // move the window to another type.
  for (int bad : {-1, 4}) Save(bad, 100, "", "Nobody", true);
  QFile file(files::ScorePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), fileBefore);
  EXPECT_EQ(f.cbGame->currentIndex(), 2);
}

// The table is made when the player first opens it, maybe after games were
// saved: it opens on the type of the last of them, as if it had followed it.
TEST_F(ScoreWindow, MadeAfterAGameWasSavedItOpensOnThatGamesType) {
  // The book is made by this first save, before there is a window. Of the types 3 and 1 the later
  // one counts, though it has the lower number.
  Save(3, 120, "", "Early", true);
  Save(1, 300, "Size=Large, Speed=Slow", "Late", false);
  TfmScore& f = Open();
  EXPECT_EQ(f.cbGame->currentIndex(), 1);
  EXPECT_EQ(Names(), QStringList{"Late"});
}

TEST_F(ScoreWindow, AFailedSaveIsShown) {
  WriteScores({{0, TrainingGame, 500}});
  Open();
  // No file of this process may grow now: every write fails as on a full disk.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit none = old;
  // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
  // again without special rights.
  none.rlim_cur = 0;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write call fail with an error that the save can report.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &none);
  Save(0, 300, "", "Ann", true);
  // The limit goes back first and the signal second, as a write between the two would otherwise
  // kill the process. Both come before the checks, whose own output might go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(boxes, QStringList{"Cannot save file!"});
  EXPECT_EQ(Scores(), (QStringList{"300", "500"}));  // kept in memory
  // The file still holds the old record alone, while the grid shows both, the tournament result
  // above the training game.
  EXPECT_EQ(FileLists()[0].size(), 1);
}

TEST_F(ScoreWindow, AnEmptyGameTypeShowsAPlainGrid) {
  TfmScore& f = Open();
  EXPECT_EQ(f.LB->rowCount(), 0);
  f.cbSelectAll->setChecked(true);
  // With no rows the ticked box marks nothing, so deleting reports missing marks. Publishing has a
  // message of its own for an empty table.
  f.btDel->click();
  f.btInternet->click();
  EXPECT_EQ(boxes, (QStringList{"No records checked.", "Score table is empty!"}));
  f.btSortName->click();
  EXPECT_EQ(f.LB->rowCount(), 0);
}

// The sort buttons lie over the header and take the place of its captions, so their geometry has
// to match the columns to the pixel. btSortGame spans the narrow columns 0 and 1, and the other
// three cover one column each.
TEST_F(ScoreWindow, SortButtonsCoverTheHeaderCells) {
  WriteScores({{0, TrainingGame, 100}});
  TfmScore& f = Open();
  const QHeaderView* header = f.LB->horizontalHeader();
  EXPECT_EQ(header->height(), f.btSortGame->height() + 2);
  EXPECT_EQ(header->sectionSize(0), f.btSortGame->width() / 2 + 2);
  EXPECT_EQ(header->sectionSize(1), header->sectionSize(0) + 1);
  const QPoint origin = header->viewport()->mapTo(&f, QPoint(0, 0));
  QPushButton* buttons[] = {f.btSortScore, f.btSortDate, f.btSortName};
  for (int column = 2; column < 5; ++column) {
    const QRect cell(origin.x() + header->sectionViewportPosition(column), origin.y(),
                     header->sectionSize(column), header->height());
    // Each button leaves one pixel of its cell free on every side.
    EXPECT_EQ(buttons[column - 2]->geometry(), cell.adjusted(1, 1, -1, -1)) << column;
  }
  // QRect::right() is the last pixel inside, one less than left plus width. For columns 40 and 41
  // wide starting at 0, the last pixel is 80 and the button has to end at 79, leaving the same one
  // pixel free.
  EXPECT_EQ(f.btSortGame->geometry().right(),
            origin.x() + header->sectionSize(0) + header->sectionSize(1) - 2);
  EXPECT_EQ(f.btSortGame->y(), f.btSortScore->y());
  // On top of the grid, where the pointer finds them.
  for (QPushButton* button : {f.btSortGame, f.btSortScore, f.btSortDate, f.btSortName})
    EXPECT_EQ(f.childAt(button->geometry().center()), button) << button->text().toStdString();
  EXPECT_EQ(f.cbGame->x(), f.btSortGame->geometry().right() + 1);
  EXPECT_EQ(RightOf(f.cbGame), RightOf(f.LB));
  EXPECT_EQ(RightOf(f.Memo), RightOf(f.LB));
  EXPECT_LT(RightOf(f.btClose), f.width());
  // bottom() is the last row inside the button, so adding 1 gives the first row below it, and 6
  // pixels of margin follow.
  EXPECT_EQ(f.height(), f.btInternet->geometry().bottom() + 1 + 6);
  // Every column shows whole in the grid.
  EXPECT_LE(header->length(), f.LB->viewport()->width());
}

// Three widths are noted before the name column grows. The grid, the description and the window
// must each gain exactly what the columns gained, or the table would scroll sideways or leave a
// gap.
TEST_F(ScoreWindow, ALongNameWidensTheTableForGood) {
  WriteScores({{0, TrainingGame, 100, Day(1), "Al"}, {1, TrainingGame, 100, Day(1), "Bo"}});
  TfmScore& f = Open();
  const QHeaderView* header = f.LB->horizontalHeader();
  const int column = header->sectionSize(4), columns = header->length();
  const int grid = f.LB->width(), memo = f.Memo->width(), window = f.width();
  EXPECT_EQ(column, 198);

  // With a large font (a reader's setting) the longest name no longer fits.
  QFont large = f.LB->font();
  large.setPixelSize(24);
  f.LB->setFont(large);
  // The save moves the window to game type 1 and brings in the wide name, after the larger font
  // was set.
  Save(1, 100, "", QString(19, QLatin1Char('W')), false);
  const int grown = header->length() - columns;
  EXPECT_GT(header->sectionSize(4), column);
  EXPECT_GT(grown, 0);
  EXPECT_EQ(f.LB->width() - grid, grown);
  EXPECT_EQ(f.Memo->width() - memo, grown);
  EXPECT_EQ(f.width() - window, grown);
  EXPECT_LE(header->length(), f.LB->viewport()->width());

  f.cbGame->setCurrentIndex(0);
  f.cbGameChange();
  EXPECT_EQ(Names(), QStringList{"Al"});
  // The short name of game type 0 would fit the old width, but the columns and the window keep
  // what they gained.
  EXPECT_EQ(header->length(), columns + grown);
  EXPECT_EQ(f.width(), window + grown);
}

TEST_F(ScoreWindow, OpensCentredOnTheMainWindow) {
  QWidget mainWindow;
  mainWindow.setGeometry(200, 150, 576, 499);
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  // Built directly and not through Open(), as it needs a parent. It has to be declared after
  // mainWindow: locals are destroyed in reverse order, so the window goes first and its parent
  // never tries to delete an object on the stack.
  TfmScore f(Book(), &mainWindow);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Half of 576 by 499 in whole pixels, as 249.5 is cut to 249. The centre is that of the main
  // window's inner area, while the table is measured with its frame.
  const QPoint centre = mainWindow.mapToGlobal(QPoint(288, 249));
  const QRect outer = f.frameGeometry();
  EXPECT_EQ(outer.left(), centre.x() - outer.width() / 2);
  EXPECT_EQ(outer.top(), centre.y() - outer.height() / 2);
}

}  // namespace
}  // namespace scorewin
