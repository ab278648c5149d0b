// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing a tournament result: the best unpublished one of the shown game
// type, or (after a double click) one published before. The result goes to
// the tournament server as an address opened in the player's browser.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "desktop/Browser.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"
#include "scores/ui/ScoreTable.h"

namespace {

using scores::TSortMode;

// Identity code of a number the player entered himself.
constexpr std::int32_t kEnteredIdentity = 1;

// Asks for the player's number in the tournament: a positive integer.
std::optional<std::int32_t> AskTournamentNumber(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TournamentNumber"));
  dialog.setWindowTitle(QStringLiteral("Tournament number"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(QStringLiteral("Published results carry your number in the tournament.\n"
                                         "Please enter it once; it is kept for the next results."),
                          &dialog);
  layout->addWidget(text);
  auto* number = new QLineEdit(&dialog);
  number->setValidator(new QIntValidator(1, std::numeric_limits<std::int32_t>::max(), number));
  layout->addWidget(number);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setEnabled(false);
  QObject::connect(number, &QLineEdit::textChanged, ok,
                   [number, ok] { ok->setEnabled(number->hasAcceptableInput()); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, number] {
    if (number->hasAcceptableInput()) dialog.accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  number->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return number->text().trimmed().toInt();
}

}  // namespace

std::optional<scores::PlayerIdentity> TfmScore::EnsurePlayerIdentity() {
  if (auto identity = scores::ReadPlayerIdentity()) return identity;
  const auto number = AskTournamentNumber(this);
  if (!number) return std::nullopt;
  const scores::PlayerIdentity identity{*number, kEnteredIdentity};
  try {
    scores::WritePlayerIdentity(files::SettingsPath(), identity);
  } catch (const std::exception& error) {
    // The result still goes out; the number is asked for again next time.
    desktop::ShowMessage(this, QString::fromLocal8Bit(error.what()));
  }
  return identity;
}

void TfmScore::btInternetClick() {
  scores::ScoreList* list = CurrentList();
  if (!list || list->isEmpty()) {
    desktop::ShowMessage(this, QStringLiteral("Score table is empty!"));
    return;
  }
  const scores::SortKeyList remembered = scores::SortKeys();
  const auto restore = [&] {
    scores::SortKeys() = remembered;
    RefreshTable();
  };
  try {
    // Unpublished tournament results first, then published ones, then
    // training games; the best score and, of equal ones, the newest first.
    scores::SortKeys() = {TSortMode::smScoreTypeDesc, TSortMode::smScoreDesc, TSortMode::smDateDesc};
    scores::SortList(*list);
    switch (scores::ScoreRecord(list->first()).GetScoreType()) {
      case scores::UnpublishedResult: PublishRecord(0); break;
      case scores::PublishedResult:
        desktop::ShowMessage(this,
                             QStringLiteral("All best results are already published! You can repeat "
                                            "publishing by double clicking on the corresponding record."));
        break;
      default:
        desktop::ShowMessage(this, QStringLiteral("You can not publish result of a training game!"));
        break;
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TfmScore::PublishRecord(int index) {
  scores::ScoreList* list = CurrentList();
  if (index < 0 || !list || list->isEmpty() || index >= list->size()) return;
  scores::ScoreRecord record((*list)[index]);
  if (record.GetScore() == 0) return;

  const auto identity = EnsurePlayerIdentity();
  if (!identity) return;
  const QString address = scores::ResultAddress(record, *identity, Scramble, ServerUrl);
  // A result for an address no browser is given is neither sent nor marked.
  if (address.isEmpty() || !desktop::IsWebAddress(address)) return;
  // Whether a browser took it or the player was shown the address to copy,
  // it counts as sent: a rejected result can be sent again by a double click.
  desktop::OpenWebAddress(this, address);

  if (record.GetScoreType() != scores::UnpublishedResult) return;
  const QByteArray unpublished = record.Bytes();
  record.SetScoreType(scores::PublishedResult);
  book_.Replace(cbGame->currentIndex(), unpublished, record.Bytes());
  RefreshTable();
}
