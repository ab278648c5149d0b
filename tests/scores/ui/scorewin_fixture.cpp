// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scorewin_fixture.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "desktop/Browser.h"
#include "desktop/Fonts.h"
#include "files/Paths.h"
#include "scores/FinishedGame.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSort.h"

namespace scorewin {

// Supplies the score window tests with records, a score file and a window to act on, while boxes
// and browser calls are recorded instead of shown. SetUp installs the replacements, WriteScores
// prepares the file, and Open shows a window on the book that Book creates on first use. Tests
// then click cells, read columns back and compare them with FileLists.
QByteArray Bytes(const Rec& rec) {
  scores::ScoreRecord record =
      scores::BuildScoreRecord({.GameType = rec.game, .Score = rec.score, .Info = rec.info, .Name = rec.name},
                               rec.when.isValid() ? rec.when : Day(1));
  // BuildScoreRecord is not given the type, so it is set afterwards.
  record.SetScoreType(static_cast<std::int8_t>(rec.type));
  return record.Bytes();
}

QDateTime Day(int day, int hour, int minute) { return QDateTime(QDate(2024, 3, day), QTime(hour, minute)); }

void ScoreWindow::SetUp() {
  desktop::InstallFontSubstitutions();
  ASSERT_TRUE(dir.isValid());
  seams->Folders = platform::GameFolders{dir.path(), dir.filePath(QStringLiteral("user"))};
  seams->Boxes = [this](platform::BoxKind kind, const QString& text) {
    boxes << text;
    // Plain messages return before the queue is touched, so answers holds replies to questions
    // only. When it runs out the reply is No: with {true, false} a third question also gets No.
    if (kind == platform::BoxKind::Message) return platform::Answer::Ok;
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes ? platform::Answer::Yes : platform::Answer::No;
  };
  seams->Browser = [this](const QString& address) {
    opened << address;
    return browserTakes;
  };
  dialogWatch_ = std::make_unique<QObject>();
}

void ScoreWindow::TearDown() {
  // Destroying the timers' context object first cancels any dialog action still pending. The form
  // goes before the book it was built on.
  dialogWatch_.reset();
  form.reset();
  book.reset();
}

std::unique_ptr<QIODevice> ScoreWindow::Opener(const QString& path) const {
  // Looked up at each opening, so a test can make reading fail, or work again, while the window is
  // open.
  if (reader) return reader(path);
  return std::make_unique<QFile>(path);
}

void ScoreWindow::WriteScores(const std::vector<Rec>& records) {
  scores::ScoreLists lists;
  for (const Rec& rec : records) lists[static_cast<std::size_t>(rec.game)].append(Bytes(rec));
  ASSERT_EQ(scores::SaveToFile(files::ScorePath(), lists), scores::SaveStatus::Saved);
}

scores::ScoreLists ScoreWindow::FileLists() const {
  scores::ScoreLists lists;
  scores::LoadFromFile(files::ScorePath(), lists);
  return lists;
}

void ScoreWindow::WriteIdentity(int number, int code) {
  scores::WritePlayerIdentity(files::SettingsPath(), {number, code});
}

scores::ScoreBook& ScoreWindow::Book() {
  // A run of the game starts with an empty table.
  if (!book)
    book = std::make_unique<scores::ScoreBook>(
        files::ScorePath(), boxesPlayer, [this](const QString& path) { return Opener(path); }, lockWait);
  return *book;
}

TfmScore& ScoreWindow::Open() {
  form = std::make_unique<TfmScore>(Book());
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  return *form;
}

QStringList ScoreWindow::Column(int column) const {
  QStringList texts;
  for (int row = 0; row < form->LB->rowCount(); ++row) {
    const QTableWidgetItem* item = form->LB->item(row, column);
    // Tells a cell without an item from one with empty text.
    texts << (item ? item->text() : QStringLiteral("<none>"));
  }
  return texts;
}

void ScoreWindow::Click(int row, int column) {
  const QRect cell = form->LB->visualRect(form->LB->model()->index(row, column));
  QTest::mouseClick(form->LB->viewport(), Qt::LeftButton, {}, cell.center());
}

void ScoreWindow::DoubleClick(int row, int column) {
  const QRect cell = form->LB->visualRect(form->LB->model()->index(row, column));
  // As the window system delivers it: a click, then the second press as a
  // double click, then its release.
  QWidget* viewport = form->LB->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, cell.center());
}

void ScoreWindow::OnNextDialog(std::function<void(QWidget* dialog)> act) {
  // Call this before the action that opens the dialog: the timer fires inside the dialog's own
  // event loop, while the opening call is still blocked.
  QTimer::singleShot(0, dialogWatch_.get(), [this, act = std::move(act)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no dialog was shown";
      return;
    }
    ++dialogsSeen;
    act(dialog);
  });
}

}  // namespace scorewin
