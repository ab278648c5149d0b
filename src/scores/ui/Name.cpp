// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ui/Name.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <exception>

#include "desktop/DialogLook.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"

namespace {

const QString kSection = QStringLiteral("Names");
const QString kNoname = QStringLiteral("Noname");

constexpr int kNameWidth = 274;
constexpr int kNameHeight = 21;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 25;
constexpr int kGap = 5;
// The fixed dialog frame the arrangement counts with on each side.
constexpr int kFrame = 3;

bool IsBlank(QChar c) { return c.unicode() <= 32; }

QString WithoutTrailingBlanks(QString text) {
  qsizetype end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  text.truncate(end);
  return text;
}

bool IsBlankOnly(const QString& text) {
  for (QChar c : text)
    if (!IsBlank(c)) return false;
  return true;
}

}  // namespace

TfmName::TfmName(QWidget* parent)
    : FormDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Vantorel Gravok Cup"));
  setFont(desktop::PixelFont("MS Sans Serif", 11));
  desktop::UseInfoColours(*this);

  lbInfo = new QLabel(QStringLiteral("Info"), this);
  lbInfo->setTextFormat(Qt::PlainText);
  lbInfo->setAlignment(Qt::AlignCenter);
  lbInfo->setWordWrap(true);
  // A little air above and beside the text; the height still follows it.
  lbInfo->setContentsMargins(4, 4, 4, 0);

  cbName = new QComboBox(this);
  cbName->setEditable(true);
  // Enter belongs to the Yes button; the list is ours to keep.
  cbName->setInsertPolicy(QComboBox::NoInsert);
  cbName->setEditText(kNoname);
  cbName->resize(kNameWidth, kNameHeight);

  btYes = new QPushButton(QStringLiteral("Yes"), this);
  btYes->resize(kButtonWidth, kButtonHeight);
  btYes->setDefault(true);
  btYes->setAutoDefault(true);
  btNo = new QPushButton(QStringLiteral("No"), this);
  btNo->resize(kButtonWidth, kButtonHeight);
  btNo->setAutoDefault(false);
  connect(btYes, &QPushButton::clicked, this, [this] { done(Yes); });
  // Escape and the window manager's close also answer No (reject()).
  connect(btNo, &QPushButton::clicked, this, [this] { done(No); });

  // Only the player's own edits count: typing, or picking from the list.
  connect(cbName->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { cbNameChange(); });
  connect(cbName, &QComboBox::activated, this, [this](int) { cbNameChange(); });
  // The name box's completion would take the first Enter for itself,
  // accepting the name the box shows already (a remembered one, or one it
  // completed from the letters typed): one Enter answers Yes with it. The
  // open list of names still takes its own Enter, to pick one.
  cbName->installEventFilter(this);

  QWidget::setTabOrder(cbName, btYes);
  QWidget::setTabOrder(btYes, btNo);
  ArrangeWindow();
}

void TfmName::FormShow() {
  cbName->clear();
  cbName->clearEditText();

  // Walking the section backwards and inserting at the top keeps the file
  // order, and of names equal but for case the last one wins.
  const QStringList keys = files::IniFile(files::SettingsPath()).ReadSectionKeys(kSection);
  for (qsizetype i = keys.size() - 1; i >= 0; --i) {
    const QString name = WithoutTrailingBlanks(keys[i]);
    if (name.isEmpty()) continue;
    if (cbName->findText(name, Qt::MatchFixedString) >= 0) continue;  // MatchFixedString ignores case
    cbName->insertItem(0, name);
  }
  if (cbName->count() > 0) cbName->setCurrentIndex(0);
  if (IsBlankOnly(cbName->currentText())) cbName->setEditText(kNoname);

  ArrangeWindow();
  cbName->setFocus();
  cbName->lineEdit()->selectAll();
}

void TfmName::ArrangeWindow() {
  const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int outerWidth = cbName->width() + 15;
  const int clientWidth = outerWidth - 2 * kFrame;
  const int infoHeight = lbInfo->heightForWidth(clientWidth);
  const int outerHeight = caption + infoHeight + cbName->height() + btYes->height() + 20;
  OuterSize = QSize(outerWidth, outerHeight);

  // The window system draws its own frame; the client keeps the room the
  // arrangement left inside the caption and the borders.
  setFixedSize(clientWidth, outerHeight - caption - 2 * kFrame);
  lbInfo->setGeometry(0, 0, clientWidth, infoHeight);
  cbName->move(kGap, lbInfo->geometry().bottom() + 1 + kGap);
  const int buttonsTop = cbName->geometry().bottom() + 1 + kGap;
  btNo->move(cbName->geometry().right() + 1 - btNo->width(), buttonsTop);
  btYes->move(btNo->x() - kGap - btYes->width(), buttonsTop);
}

bool TfmName::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cbName && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      btYes->click();
      return true;
    }
  }
  return FormDialog::eventFilter(watched, event);
}

void TfmName::cbNameChange() { NamesChanged = true; }

void TfmName::FormClose() {
  // A failed write is reported, but the player's answer still stands:
  // keeping the dialog open would trap the player with an unwritable file.
  try {
    SaveNames();
  } catch (const std::exception& error) {
    desktop::ShowMessage(this, QString::fromLocal8Bit(error.what()));
  }
}

void TfmName::SaveNames() {
  if (!NamesChanged) return;
  const QString used = WithoutTrailingBlanks(cbName->currentText());
  QStringList listed;
  for (int i = 0; i < cbName->count(); ++i) listed << WithoutTrailingBlanks(cbName->itemText(i));

  // One write for the whole section: a failure cannot leave it erased, and a
  // long list does not rewrite the file once per name.
  files::IniFile(files::SettingsPath()).Update([&](files::IniDocument& names) {
    names.EraseSection(kSection);
    if (!used.isEmpty()) names.SetValue(kSection, used, QString());
    // Keys match without regard to case, so a name already written keeps
    // its place and is not added twice.
    for (const QString& name : listed)
      if (!name.isEmpty()) names.SetValue(kSection, name, QString());
  });
}
