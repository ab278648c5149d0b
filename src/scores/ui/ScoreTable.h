// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "components/FormDialog.h"
#include "scores/PlayerIdentity.h"
#include "scores/ResultBlock.h"
#include "scores/ScoreBook.h"
#include "scores/ScoreLists.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLocale;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace scores {
// The score grid's line width: the header cells keep it as a border around
// the sort buttons, and every column keeps it beside its text.
inline constexpr int kGridLine = 1;
}  // namespace scores

// The local score table: the records of one game type at a time, sorted by
// the header buttons, with check marks for deleting, a short description of
// the clicked record, and publishing of tournament results.
//
// Grid rows are the records of the current list in list order (row i shows
// record i); the header row is the grid's header, covered by the sort
// buttons. Check marks are the text of column 0 ("" or "1") and are lost at
// every refresh; they never reach the records.
//
// It shows the lists of the run's score book, which it loads when it is
// created, and changes the file through it. It opens on the game type of the
// last game saved in the book (the first type before any), and every game
// saved while it lives selects its type again.
class TfmScore : public FormDialog {
 public:
  explicit TfmScore(scores::ScoreBook& book, QWidget* parent = nullptr);
  ~TfmScore() override;

  // The list of the game type selected in cbGame; nullptr when none is.
  scores::ScoreList* CurrentList();

  void RefreshTable();
  void ArrangeControls();

  // Handlers.
  void FormCreate();
  void FormShow() override;
  void FormClose() override;
  void btCloseClick();
  void cbGameChange();
  void LBTopLeftChanged();
  // Draws the icon of a cell of column 0 or 1, centred; false for the text
  // columns, which Qt draws.
  bool LBDrawCell(QPainter& painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const;
  void LBMouseDown(int row, int column);
  void LBClick();
  void LBDblClick();
  void cbSelectAllClick();
  void btDelClick();
  void btSortGameClick();
  void btSortScoreClick();
  void btSortDateClick();
  void btSortNameClick();

  // Publishing.
  void btInternetClick();
  void PublishRecord(int index);

  QLabel* Label2;
  QComboBox* cbGame;
  QPushButton* btSortGame;
  QPushButton* btSortScore;
  QPushButton* btSortDate;
  QPushButton* btSortName;
  QTableWidget* LB;
  QPlainTextEdit* Memo;
  QCheckBox* cbSelectAll;
  QPushButton* btDel;
  QPushButton* btInternet;
  QPushButton* btClose;

  // Where results go: the build's server and scramble table unless changed.
  QString ServerUrl;
  scores::ScrambleTable Scramble;

  // Which icon a cell of column 0 or 1 shows (-1 for other columns).
  static int IconFor(int column, const QString& cellText);
  // "yyyy/mm/dd hh:mm AM/PM" with the locale's date and time separators.
  static QString DateFormat(const QLocale& locale);
  // The record's date as the grid shows it.
  static QString FormatDate(double days, const QLocale& locale);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateGameChoice();
  void CreateSortButtons();
  void CreateGrid();
  void CreateRecordControls();
  // Puts the window's centre on the centre of the main window.
  void Centre();
  void LoadIcons();
  void LoadScores();
  // A game saved in the book: the table opens on its game type.
  void RecordAdded(int gameType);
  void SortButtonClick(int button);
  // Column 0 and 1 follow the width of btSortGame, the header row its height.
  void FitHeaderToButtons();
  // The player's tournament identity; asks for it once when the settings
  // file holds none. Nothing when the player cancels.
  std::optional<scores::PlayerIdentity> EnsurePlayerIdentity();

  scores::ScoreBook& book_;
  // The five 16 x 16 icons of the grid, transparent where the strip is:
  // 0 training game, 1 unpublished result, 2 published result, 3 checked,
  // 4 not checked. Null when the picture is missing.
  std::array<QImage, 5> Images;
  // Set while RefreshTable fills the grid: moving the current row then is
  // not the player's doing.
  bool Filling = false;
};
