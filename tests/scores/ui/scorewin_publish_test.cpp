// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "files/IniFile.h"
#include "files/Paths.h"
#include "scores/ResultBlock.h"
#include "scores/ScoreSort.h"
#include "scorewin_fixture.h"

namespace scorewin {
namespace {

// Checks how the score window sends results to the web server and marks them as sent. A click on
// btInternet or a double click on a row leads to an address that the fixture records in opened
// instead of starting a browser, while message boxes land in boxes. Tests compare these lists with
// addresses built from the same records, then reload the score file to see which score types
// changed. Records and the player identity have to be written before the window opens or the
// button is clicked, and a dialog's answer has to be queued before the click that opens it.
const QString kAllPublished = QStringLiteral(
    "All best results are already published! You can repeat publishing by double clicking on the "
    "corresponding record.");
const QString kTrainingOnly = QStringLiteral("You can not publish result of a training game!");
const QString kRepeat = QStringLiteral(
    "This record was already published! If for any reason the submission was rejected by the server you can "
    "now repeat it pressing Yes button.");

// A file that can't be opened reads as empty, so two missing files compare equal. Tests take the
// bytes before and after an action to show that it wrote nothing.
QByteArray ScoreFileBytes() {
  QFile file(files::ScorePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The address a record of the test's identity goes to.
QString AddressOf(const Rec& rec, scores::PlayerIdentity identity = {4711, 2}) {
  // The expected address comes from the same ResultAddress function, so a comparison shows which
  // record and identity were used, not that the encoding is right. The default identity equals the
  // defaults of WriteIdentity.
  return scores::ResultAddress(scores::ScoreRecord(Bytes(rec)), identity);
}

// The score type of each record of a game type in the file, by name.
std::map<QString, int> FileTypes(const scores::ScoreList& list) {
  // The map orders by name whatever the file order. Records sharing a name collapse into one entry
  // holding the last one's type, so tests using it give each record its own name.
  std::map<QString, int> types;
  for (const QByteArray& bytes : list) {
    const scores::ScoreRecord record(bytes);
    types[record.GetName()] = record.GetScoreType();
  }
  return types;
}

class Publishing : public ScoreWindow {
 protected:
  // Types a number into the tournament number dialog and presses a button.
  void AnswerNumber(const QString& number, QDialogButtonBox::StandardButton button) {
    // Has to be called before the click that opens the dialog: the click doesn't return while a
    // modal dialog runs, so the answer must already be waiting.
    OnNextDialog([this, number, button](QWidget* dialog) {
      auto* field = dialog->findChild<QLineEdit*>();
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_TRUE(field && buttons);
      QTest::keyClicks(field, number);
      // Read before the button is pressed, while the dialog still shows the state that the typed
      // number led to.
      enteredAccepted = buttons->button(QDialogButtonBox::Ok)->isEnabled();
      buttons->button(button)->click();
      // A click on a disabled button does nothing. Without this reject the modal dialog would stay
      // open and the test would never get past its own click.
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
    });
  }
  bool enteredAccepted = false;
};

// The training game has the highest score, 900, yet is passed over. The clicks send 700, then 500,
// and the third finds nothing left and shows a box.
TEST_F(Publishing, BestUnpublishedResultFirstThenTheNextThenNone) {
  WriteIdentity();
  const Rec r500{0, UnpublishedResult, 500, Day(1), "Five"};
  const Rec r700{0, UnpublishedResult, 700, Day(2), "Seven"};
  const Rec r900{0, TrainingGame, 900, Day(3), "Nine", "Size=Large, Speed=Fast"};
  WriteScores({r500, r700, r900});
  TfmScore& f = Open();
  f.btSortName->click();
  const scores::SortKeyList keys = scores::SortKeys();

  f.btInternet->click();
  EXPECT_EQ(opened, QStringList{AddressOf(r700)});
  EXPECT_EQ(FileTypes(FileLists()[0]), (std::map<QString, int>{{"Five", 2}, {"Nine", 0}, {"Seven", 1}}));
  EXPECT_EQ(Column(1), (QStringList{"2", "0", "1"}));  // marked and refreshed, in name order
  EXPECT_EQ(scores::SortKeys(), keys);

  f.btInternet->click();
  EXPECT_EQ(opened, (QStringList{AddressOf(r700), AddressOf(r500)}));
  EXPECT_EQ(FileTypes(FileLists()[0]), (std::map<QString, int>{{"Five", 1}, {"Nine", 0}, {"Seven", 1}}));

  f.btInternet->click();
  EXPECT_EQ(opened.size(), 2);
  EXPECT_EQ(boxes, QStringList{kAllPublished});
  EXPECT_EQ(Names(), (QStringList{"Five", "Nine", "Seven"}));
  EXPECT_EQ(scores::SortKeys(), keys);

  // The query is 84 digits, three per byte, each group a byte.
  const QString query = opened[0].section(QStringLiteral("?res="), 1);
  EXPECT_TRUE(opened[0].startsWith(scores::BuildServerUrl() + "cgi-bin/selvanor.pl?res="));
  ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{84}$")).match(query).hasMatch()) << query.toStdString();
  // The 84 digits make 28 groups. The length is asserted first because mid() past the end gives an
  // empty string, which toInt() turns into 0, and that would pass here.
  for (int i = 0; i < 84; i += 3) EXPECT_LE(query.mid(i, 3).toInt(), 255);
}

// The 300 point record has the latest day, so it would go first if the date outranked the score.
// Only between the two records of 400 does the time decide, 11:00 before 10:00.
TEST_F(Publishing, OfEqualScoresTheNewerGoesFirst) {
  WriteIdentity();
  const Rec older{1, UnpublishedResult, 400, Day(1, 10), "Older"};
  const Rec newer{1, UnpublishedResult, 400, Day(1, 11), "Newer"};
  WriteScores({older, newer, {1, UnpublishedResult, 300, Day(9), "Lower"}});
  TfmScore& f = Open();
  f.cbGame->setCurrentIndex(1);
  f.cbGameChange();
  f.btInternet->click();
  f.btInternet->click();
  EXPECT_EQ(opened, (QStringList{AddressOf(newer), AddressOf(older)}));
}

TEST_F(Publishing, NothingToPublishSaysWhyAndKeepsTheOrder) {
  WriteIdentity();
  struct Case {
    std::vector<Rec> records;
    QString message;
  };
  // The only difference is Bea's score type: one published record among the training games is
  // enough to change the message.
  const Case cases[] = {
      {{{0, TrainingGame, 300, Day(1), "Bea"}, {0, TrainingGame, 900, Day(2), "Al"}}, kTrainingOnly},
      {{{0, PublishedResult, 300, Day(1), "Bea"}, {0, TrainingGame, 900, Day(2), "Al"}}, kAllPublished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    boxes.clear();
    WriteScores(c.records);
    // Taken before Open(), so loading, sorting and the refused publishing all have to leave the
    // file as it was.
    const QByteArray file = ScoreFileBytes();
    TfmScore& f = Open();
    f.btSortName->click();
    f.btInternet->click();
    EXPECT_EQ(boxes, QStringList{c.message});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(Names(), (QStringList{"Al", "Bea"}));
    EXPECT_EQ(ScoreFileBytes(), file);
  }
}

TEST_F(Publishing, ADoubleClickRepeatsAPublishedResultAfterConfirmation) {
  WriteIdentity();
  const Rec rec{0, UnpublishedResult, 650, Day(4), "Ann"};
  WriteScores({rec, {0, TrainingGame, 100, Day(1), "Tom"}});
  TfmScore& f = Open();
  f.btInternet->click();
  ASSERT_EQ(opened.size(), 1);
  // Taken after the first publishing, so these bytes already hold the published mark.
  const QByteArray file = ScoreFileBytes();

  answers = {false};
  DoubleClick(0, 2);
  EXPECT_EQ(boxes, QStringList{kRepeat});
  EXPECT_EQ(opened.size(), 1);

  answers = {true};
  DoubleClick(0, 4);
  EXPECT_EQ(opened, (QStringList{AddressOf(rec), AddressOf(rec)}));
  EXPECT_EQ(ScoreFileBytes(), file);  // already marked: nothing changes

  // A training record ignores the double click.
  boxes.clear();
  // Row 1 is Tom, as the training type 0 sorts below the published type 1.
  DoubleClick(1, 2);
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_EQ(opened.size(), 2);
}

TEST_F(Publishing, AScoreOfZeroIsNeitherSentNorMarked) {
  WriteIdentity();
  TfmScore& f = Open();
  // 65536 is 0x10000, whose low 16 bits are all zero, so the stored score is 0. The record is
  // still of the unpublished type 2, which leaves the score as the reason it isn't sent.
  Save(0, 65536, "", "Wrapped", true);  // only the low 16 bits are kept
  const QByteArray file = ScoreFileBytes();
  f.PublishRecord(0);
  f.btInternet->click();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(Column(1), QStringList{"2"});
  EXPECT_EQ(ScoreFileBytes(), file);
  // Indexes outside the list do nothing either.
  for (int index : {-1, 1, 99}) f.PublishRecord(index);
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Publishing, WithoutABrowserTheResultStillCountsAsSent) {
  WriteIdentity();
  browserTakes = false;  // the player was shown the address to copy instead
  WriteScores({{0, UnpublishedResult, 500, Day(1), "Ann"}});
  TfmScore& f = Open();
  f.btInternet->click();
  EXPECT_EQ(opened.size(), 1);
  // The mark follows from handing over the address, not from the browser's answer.
  EXPECT_EQ(FileTypes(FileLists()[0]).at("Ann"), PublishedResult);
}

TEST_F(Publishing, OnlyWebAddressesAreOpenedOrMarked) {
  WriteIdentity();
  WriteScores({{0, UnpublishedResult, 500, Day(1), "Ann"}});
  TfmScore& f = Open();
  // The record has to stay unpublished through all these bases, because the https click below
  // sends that same record.
  for (const char* base : {"file:///tmp/", "ftp://example.org/", "javascript:alert(1)//", ""}) {
    f.ServerUrl = QString::fromLatin1(base);
    f.btInternet->click();
  }
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(FileTypes(FileLists()[0]).at("Ann"), UnpublishedResult);

  f.ServerUrl = QStringLiteral("https://cup.example.org/");
  f.btInternet->click();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].startsWith("https://cup.example.org/cgi-bin/selvanor.pl?res="));
}

TEST_F(Publishing, TheTournamentNumberIsAskedOnceAndKept) {
  const Rec first{0, UnpublishedResult, 800, Day(2), "Ann"};
  const Rec second{0, UnpublishedResult, 300, Day(1), "Ann"};
  WriteScores({first, second});
  TfmScore& f = Open();

  // Cancelled: nothing sent, marked or stored.
  AnswerNumber(QStringLiteral("123"), QDialogButtonBox::Cancel);
  f.btInternet->click();
  EXPECT_EQ(dialogsSeen, 1);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(Column(1), (QStringList{"2", "2"}));
  EXPECT_FALSE(scores::ReadPlayerIdentity().has_value());

  // Not a positive number: OK stays disabled.
  AnswerNumber(QStringLiteral("0"), QDialogButtonBox::Ok);
  f.btInternet->click();
  EXPECT_EQ(dialogsSeen, 2);
  EXPECT_FALSE(enteredAccepted);
  EXPECT_TRUE(opened.isEmpty());

  AnswerNumber(QStringLiteral("4711"), QDialogButtonBox::Ok);
  f.btInternet->click();
  EXPECT_EQ(dialogsSeen, 3);
  EXPECT_TRUE(enteredAccepted);
  // A number entered in the dialog is stored with identity code 1, unlike the 2 that WriteIdentity
  // writes by default. The code is part of the identity given to AddressOf.
  const scores::PlayerIdentity entered{4711, 1};
  EXPECT_EQ(opened, QStringList{AddressOf(first, entered)});
  const auto stored = scores::ReadPlayerIdentity();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->PlayerNumber, 4711);
  EXPECT_EQ(stored->IdentityCode, 1);

  // No answer is queued here. The stored identity is used, and the record of 300 follows as the
  // 800 one is already marked.
  f.btInternet->click();  // no dialog this time
  EXPECT_EQ(dialogsSeen, 3);
  EXPECT_EQ(opened, (QStringList{AddressOf(first, entered), AddressOf(second, entered)}));
}

}  // namespace
}  // namespace scorewin
