// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ui/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <iterator>

#include "components/EtchedPanel.h"
#include "desktop/DialogLook.h"
#include "desktop/Messages.h"
#include "files/Paths.h"

namespace {

const QStringList kGameTypes = {QStringLiteral("Hex gravok"), QStringLiteral("Hex quinzo"),
                                QStringLiteral("Classic gravok"), QStringLiteral("Classic quinzo")};
// The lists are indexed by the codes, so the settings' own names fill them.
QStringList Names(std::int32_t count, QString (*name)(std::int32_t)) {
  QStringList names;
  for (std::int32_t code = 0; code < count; ++code) names << name(code);
  return names;
}
// The trailing blank belongs to the text.
const QStringList kPlayModes = {QStringLiteral("Internet tournament "), QStringLiteral("Training")};
const QStringList kDropModes = {QStringLiteral("One touch drop down"), QStringLiteral("Cautious drop down")};

// The sections are stacked without gaps: 37 + 66 = 103, 103 + 114 = 217, and the keyboard group
// takes the remaining 57 of the height.
constexpr int kClientWidth = 318;
constexpr int kClientHeight = 274;

QFont ArialBold16() { return desktop::PixelFont("Arial", 16, true); }

// Filling an empty combo box makes Qt select its first item. That goes unnoticed because the
// handlers are connected later.
QComboBox* MakeList(QWidget* parent, const QStringList& items, const QRect& place) {
  auto* box = new QComboBox(parent);
  box->addItems(items);
  box->setGeometry(place);
  return box;
}

// Right-aligned labels keep their right edge and grow to the left when the
// face on this machine sets the text wider than the design allowed.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, const QFont* font = nullptr) {
  auto* label = new QLabel(text, parent);
  // The font has to be in place before the text is measured below.
  if (font) label->setFont(*font);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int needed = label->fontMetrics().horizontalAdvance(text) + 1;
  const int width = std::max(place.width(), needed);
  // QRect::right() is one less than the real edge, hence the + 1. For QRect(15, 9, 81, 19) the
  // edge is 96: a text needing 90 pixels starts at 6, one needing 70 keeps the designed 15.
  label->setGeometry(place.right() + 1 - width, place.top(), width,
                     std::max(place.height(), label->fontMetrics().height()));
  return label;
}

// The box carries no text of its own; its caption is a separate label to its left.
QCheckBox* MakeCheck(QWidget* parent, const QRect& place) {
  auto* box = new QCheckBox(parent);
  box->setGeometry(place);
  return box;
}

}  // namespace

TfmOptions::TfmOptions(QWidget* parent)
    : FormDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Game options"));
  setFixedSize(kClientWidth, kClientHeight);
  setSizeGripEnabled(false);

  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  setFont(font);
  desktop::UseInfoColours(*this);

  // From the top down: the game type, the play mode, the training options,
  // the keyboard, and the button over the keyboard group.
  CreateGameTypePanel();
  rgTournament = new RadioGroupBox(QStringLiteral("Tournament"), kPlayModes, this);
  rgTournament->setGeometry(0, 37, kClientWidth, 66);
  rgTournament->ArrangeItems();
  CreateTrainingGroup();
  rgKeyboard = new RadioGroupBox(QStringLiteral("Keyboard"), kDropModes, this);
  rgKeyboard->setGeometry(0, 217, kClientWidth, kClientHeight - 217);
  rgKeyboard->ArrangeItems();
  rgKeyboard->SetItemIndex(1);
  rgTournament->SetItemIndex(0);

  // The button sits over the keyboard group's lower right corner.
  btClose = new QPushButton(QStringLiteral("Close"), this);
  btClose->setGeometry(243, 242, 65, 25);
  btClose->raise();

  SetTabOrder();
  ConnectHandlers();
  ShowSettings();
  Changed = false;
  Creating = false;
}

void TfmOptions::CreateGameTypePanel() {
  const QFont heading = ArialBold16();
  Panel1 = new EtchedPanel(this);
  Panel1->setGeometry(0, 0, kClientWidth, 37);
  Label4 = MakeLabel(Panel1, QStringLiteral("Game type"), QRect(15, 9, 81, 19), &heading);
  cbGameType = MakeList(Panel1, kGameTypes, QRect(105, 4, 204, 27));
  cbGameType->setFont(heading);
  Label4->setBuddy(cbGameType);
}

void TfmOptions::CreateTrainingGroup() {
  gbTraining = new EtchedGroupBox(QStringLiteral("Training options"), this);
  gbTraining->setGeometry(0, 103, kClientWidth, 114);
  Label1 = MakeLabel(gbTraining, QStringLiteral("Size of glass"), QRect(35, 14, 59, 13));
  cbSize = MakeList(gbTraining, Names(GameState::Large + 1, GameState::SizeName), QRect(102, 14, 206, 21));
  Label2 = MakeLabel(gbTraining, QStringLiteral("Speed"), QRect(63, 41, 31, 13));
  cbSpeed = MakeList(gbTraining, Names(GameState::TournamentSpeed + 1, GameState::SpeedName),
                     QRect(102, 40, 206, 21));
  Label3 = MakeLabel(gbTraining, QStringLiteral("Preview next piece"), QRect(202, 68, 90, 13));
  cbShowNext = MakeCheck(gbTraining, QRect(294, 64, 16, 25));
  Label5 = MakeLabel(gbTraining, QStringLiteral("Left/Right keys moves figure by diagonal"),
                     QRect(97, 89, 193, 13));
  cbDiagonal = MakeCheck(gbTraining, QRect(294, 85, 15, 25));
  cbDiagonal->setChecked(true);
  Label1->setBuddy(cbSize);
  Label2->setBuddy(cbSpeed);
  Label3->setBuddy(cbShowNext);
  Label5->setBuddy(cbDiagonal);
}

void TfmOptions::SetTabOrder() {
  QWidget* const order[] = {
      cbGameType, rgTournament->Item(0), rgTournament->Item(1), cbSize, cbSpeed, cbShowNext,
      cbDiagonal, rgKeyboard->Item(0),   rgKeyboard->Item(1),   btClose};
  // Qt links two widgets per call, so the chain is built pair by pair from the front, starting
  // with the second entry and its predecessor.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfmOptions::ConnectHandlers() {
  // Only the player's own changes reach the handlers: refilling blocks the
  // controls' signals. A combo box or the keyboard group reports a newly
  // selected item only; the tournament group reports any click and its
  // handler checks whether the mode really changed.
  connect(cbGameType, &QComboBox::currentIndexChanged, this, [this](int) { cbGameTypeClick(); });
  connect(cbSize, &QComboBox::currentIndexChanged, this, [this](int) { cbSizeClick(); });
  connect(cbSpeed, &QComboBox::currentIndexChanged, this, [this](int) { cbSizeClick(); });
  // clicked comes from the player's action and not from setChecked, unlike a combo box's index
  // signal.
  connect(cbShowNext, &QCheckBox::clicked, this, [this](bool) { cbSizeClick(); });
  connect(cbDiagonal, &QCheckBox::clicked, this, [this](bool) { cbSizeClick(); });
  connect(rgTournament->Buttons(), &QButtonGroup::idClicked, this, [this](int) { rgTournamentClick(); });
  // Switching the radio button toggles two of them, the old one off and the new one on. Taking
  // just the checked one stores the choice once.
  connect(rgKeyboard->Buttons(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) cbSizeClick();
  });
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
}

void TfmOptions::ShowSettings() {
  State.Load(files::SettingsPath());

  const QSignalBlocker blockGameType(cbGameType);
  const QSignalBlocker blockTournament(rgTournament->Buttons());
  const QSignalBlocker blockKeyboard(rgKeyboard->Buttons());
  const QSignalBlocker blockSize(cbSize);
  const QSignalBlocker blockSpeed(cbSpeed);
  const QSignalBlocker blockShowNext(cbShowNext);
  const QSignalBlocker blockDiagonal(cbDiagonal);

  cbGameType->setCurrentIndex(State.GetGameType());
  rgTournament->SetItemIndex(State.Tournament ? 0 : 1);
  rgKeyboard->SetItemIndex(State.DropDown ? 0 : 1);
  cbSize->setCurrentIndex(State.GetSize());
  cbSpeed->setCurrentIndex(State.GetSpeed());
  cbShowNext->setChecked(State.GetShowNext());
  cbDiagonal->setChecked(State.GetDiagonal());
  EnableTraining(rgTournament->ItemIndex() == 1);
}

void TfmOptions::EnableTraining(bool enabled) {
  gbTraining->setEnabled(enabled);
  // The casts give the list a single element type, which combo boxes and check boxes do not share
  // by themselves.
  for (QWidget* control : {static_cast<QWidget*>(cbSize), static_cast<QWidget*>(cbSpeed),
                           static_cast<QWidget*>(cbShowNext), static_cast<QWidget*>(cbDiagonal)})
    control->setEnabled(enabled);
}

void TfmOptions::StoreControls() {
  if (Creating) return;
  // Raw positions: a combo box without a selection gives -1, which the
  // record's accessors read as the default.
  State.GameType = cbGameType->currentIndex();
  State.DropDown = rgKeyboard->ItemIndex() == 0;
  State.Size = cbSize->currentIndex();
  State.Speed = cbSpeed->currentIndex();
  State.ShowNext = cbShowNext->isChecked();
  State.Diagonal = cbDiagonal->isChecked();
  State.Tournament = rgTournament->ItemIndex() == 0;
  State.Save(files::SettingsPath());
}

void TfmOptions::StoreAndRefill() {
  Changed = true;
  try {
    StoreControls();
  } catch (const std::exception& error) {
    desktop::ShowMessage(this, QString::fromLocal8Bit(error.what()));
    return;
  }
  ShowSettings();
}

void TfmOptions::FormShow() {
  // The dialog object is reused, so the file is read again for each showing and Changed starts
  // from false.
  ShowSettings();
  Changed = false;
}

void TfmOptions::FormClose() {
  if (!Changed) return;
  // A failure here is shown, but the dialog still closes: otherwise an
  // unwritable settings file would keep it open for good.
  try {
    StoreControls();
  } catch (const std::exception& error) {
    desktop::ShowMessage(this, QString::fromLocal8Bit(error.what()));
  }
}

void TfmOptions::rgTournamentClick() {
  const int item = rgTournament->ItemIndex();
  // A click on the mode already in State, such as the tournament button while Tournament is true,
  // writes nothing and leaves Changed as it was.
  if ((item == 0 && State.Tournament) || (item == 1 && !State.Tournament)) return;
  StoreAndRefill();
}

void TfmOptions::cbGameTypeClick() { StoreAndRefill(); }

void TfmOptions::cbSizeClick() { StoreAndRefill(); }

// Escape takes the same path through reject(), so the dialog's result code does not tell whether
// settings changed; Changed does.
void TfmOptions::btCloseClick() { accept(); }

void TfmOptions::reject() { accept(); }
