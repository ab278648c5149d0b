// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/title.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "app/SiteAddress.h"
#include "components/ClickableLabel.h"
#include "components/EtchedPanel.h"
#include "desktop/Browser.h"
#include "desktop/DialogLook.h"
#include "desktop/Messages.h"
#include "files/IniFile.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"

namespace {

// Builds the start-up title window, runs it as a modal dialog and reports by its result code
// whether the player goes on. The constructor makes the controls in three steps, lists the stacked
// ones with their heights in stack_, lays them out and then fills the key table. ShowTitle checks
// the display, lets PrepareTitle either settle the result or finish the layout, and only then
// enters the dialog's event loop. The choice not to see the window again lives in the settings
// file, written by the check box and read by SwitchedOff.
const QString kStartUp = QStringLiteral("StartUp");
const QString kDoNotShow = QStringLiteral("DoNotShow");

// Operations and their keys, one row of the key table each.
struct KeyRow {
  const char* Operation;
  const char* Keys;
};
// Five rows fit the 130-pixel panel: the last starts at 27 + 4 * 20 = 107. A sixth would start at
// 127 and be cut off unless Panel1's height in stack_ grows too.
constexpr KeyRow kKeyTable[] = {
    {"Move left/right", "Cursor LEFT/RIGHT"},
    {"Rotate block", "Cursor UP"},
    {"Drop down", "SPACE"},
    {"Down", "Cursor DOWN"},
    {"Pause", "END, PAUSE"},
};
constexpr int kHeadingTop = 7;
constexpr int kFirstRowTop = 27;
constexpr int kRowPitch = 20;
constexpr int kTextMargin = 8;  // between the texts and the bevels
constexpr int kLeftPanelWidth = 186;

const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 0x80);

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// An empty widget that holds a gap open in the stack; its parent owns it.
QWidget* Spacer(QWidget* parent) { return new QWidget(parent); }

// The parent must already have its final width, as the label's is taken from it: 186 - 2 * 8 = 170
// in the left panel. The font is set before the height is read from its metrics.
QLabel* TableText(QWidget* parent, const char* text, const QFont& font, Qt::Alignment alignment, int top) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetTextColour(label, kBlack);
  const int width = parent->width() - 2 * kTextMargin;
  label->setGeometry(kTextMargin, top, width, label->fontMetrics().height());
  return label;
}

}  // namespace

TfmTitle::TfmTitle(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      SettingsPath(files::SettingsPath()),
      SiteAddress(QString::fromUtf8(gravok::build::kSiteAddress)) {
  setWindowTitle(QStringLiteral("Vantorel Gravok Cup"));
  setFont(desktop::PixelFont("MS Sans Serif", 11));
  desktop::UseInfoColours(*this);
  // With no screen to ask, 32 is reported, which passes the palette check.
  ScreenDepth = [this] {
    const QScreen* s = screen();
    return s ? s->depth() : 32;
  };

  BuildInvitation();
  BuildDescription();
  BuildStartButton();

  // Top to bottom, with heights in pixels. Filled after the Build steps, since it copies the
  // pointers they set.
  stack_ = {{Bee, 100},   {Bevel1, 5},   {lbLinkInfo, 32}, {lbLink, 16}, {Bevel2, 5},
            {Panel6, 42}, {Panel1, 130}, {Label13, 16},    {Panel5, 38}, {PanelDoNotShow, 17}};
  // Must come before BuildKeyTable, which reads the size of Panel1 that this sets.
  ArrangeControls();
  BuildKeyTable();
  btStart->setFocus();
}

// The bee, and under it the invitation to the tournament with its address.
void TfmTitle::BuildInvitation() {
  Bee = new QLabel(this);
  Bee->setObjectName(QStringLiteral("Bee"));
  Bee->setAlignment(Qt::AlignCenter);
  Bee->setPixmap(
      QPixmap::fromImage(pictures::RenderPicture(QStringLiteral("TitleBee"), devicePixelRatioF())));

  Bevel1 = Spacer(this);

  lbLinkInfo = new QLabel(this);
  lbLinkInfo->setObjectName(QStringLiteral("lbLinkInfo"));
  lbLinkInfo->setFont(desktop::PixelFont("Arial", 13, true));
  lbLinkInfo->setAlignment(Qt::AlignCenter);
  lbLinkInfo->setWordWrap(true);
  SetTextColour(lbLinkInfo, kBlack);

  auto* link = new ClickableLabel(SiteAddress, this);
  link->OnClick = [this] { lbLinkClick(); };
  lbLink = link;
  lbLink->setObjectName(QStringLiteral("lbLink"));
  QFont linkFont = desktop::PixelFont("Arial", 13);
  linkFont.setUnderline(true);
  lbLink->setFont(linkFont);
  lbLink->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  lbLink->setWordWrap(true);
  lbLink->setCursor(Qt::PointingHandCursor);
  SetTextColour(lbLink, kNavy);

  Bevel2 = Spacer(this);
}

// What the game is, and the panels the key table goes into.
void TfmTitle::BuildDescription() {
  Panel6 = new EtchedPanel(this);
  // A child of Panel6 and so not in stack_; ArrangeControls fits it inside the panel's bevel.
  Label14 = new QLabel(QStringLiteral("Move and rotate falling blocks to fill lines at the bottom."), Panel6);
  Label14->setObjectName(QStringLiteral("Label14"));
  Label14->setFont(desktop::PixelFont("MS Sans Serif", 11, true));
  Label14->setAlignment(Qt::AlignCenter);
  Label14->setWordWrap(true);

  Panel1 = new QWidget(this);
  Panel2 = new EtchedPanel(Panel1);
  Panel3 = new EtchedPanel(Panel1);

  Label13 = new QLabel(QStringLiteral("You can also use corresponding NumPad buttons"), this);
  Label13->setObjectName(QStringLiteral("Label13"));
  QFont hint = desktop::PixelFont("Arial", 13, true);
  hint.setItalic(true);
  Label13->setFont(hint);
  Label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label13->setWordWrap(true);
  SetTextColour(Label13, kBlack);
}

// "Start", and the box that keeps the window away next time (shown only
// when the window is).
void TfmTitle::BuildStartButton() {
  Panel5 = new QWidget(this);
  btStart = new QPushButton(QStringLiteral("Start"), Panel5);
  btStart->setObjectName(QStringLiteral("btStart"));
  btStart->setFont(desktop::PixelFont("Arial", 13, true));
  btStart->setGeometry(116, 3, 138, 32);
  btStart->setDefault(true);
  connect(btStart, &QPushButton::clicked, this, [this] { done(mrOk); });

  PanelDoNotShow = new QWidget(this);
  cbDoNotShow = new QCheckBox(QStringLiteral("Do not show this form next time"), PanelDoNotShow);
  cbDoNotShow->setObjectName(QStringLiteral("cbDoNotShow"));
  cbDoNotShow->setFont(desktop::PixelFont("Arial", 11));
  cbDoNotShow->setGeometry(95, 0, 211, 17);
  // The clicked signal comes from the player's action, not from setChecked, so setting the box in
  // code would not write the settings.
  connect(cbDoNotShow, &QCheckBox::clicked, this, [this] { cbDoNotShowClick(); });
  // Hidden explicitly, so that the first layout leaves its row out.
  PanelDoNotShow->hide();
}

void TfmTitle::BuildKeyTable() {
  Panel2->setGeometry(0, 0, kLeftPanelWidth, Panel1->height());
  Panel3->setGeometry(kLeftPanelWidth, 0, Panel1->width() - kLeftPanelWidth, Panel1->height());

  QFont heading = desktop::PixelFont("Arial", 13, true);
  heading.setItalic(true);
  const QFont entry = desktop::PixelFont("Arial", 11);
  // The names stand right-aligned against the keys, which start at the
  // left of their panel: each row reads across the middle line.
  Label1 = TableText(Panel2, "Operations", heading, Qt::AlignRight, kHeadingTop);
  Label12 = TableText(Panel3, "Control keys", heading, Qt::AlignLeft, kHeadingTop);
  int top = kFirstRowTop;
  for (const KeyRow& row : kKeyTable) {
    TableText(Panel2, row.Operation, entry, Qt::AlignRight, top);
    TableText(Panel3, row.Keys, entry, Qt::AlignLeft, top);
    top += kRowPitch;
  }
}

void TfmTitle::ArrangeControls() {
  int top = 0;
  for (const auto& [control, height] : stack_) {
    // Asks isHidden, not !isVisible: until the window itself is shown no child is visible, and
    // every row would be skipped.
    if (control->isHidden()) continue;
    control->setGeometry(0, top, kClientWidth, height);
    top += height;
  }
  // After the loop, because the rectangle depends on the size Panel6 has just been given.
  Label14->setGeometry(Panel6->contentsRect());
  // The height is the sum of the rows shown: 384 without the check box's row, 401 with its 17
  // pixels.
  setFixedSize(kClientWidth, top);
}

// Needs the final size, so it runs after the last ArrangeControls. On a 1080-pixel-high screen at
// y = 0, a 401-pixel window goes to y = 339. The screen's origin is added for desktops with
// several screens.
void TfmTitle::CentreOnScreen() {
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

int TfmTitle::ShowTitle() {
  // Palette displays cannot show the game's pictures; they are refused
  // before anything else, even when the window is switched off.
  if (RefusePaletteDisplay(ScreenDepth())) return mrCancel;
  // Cleared first, so that any other value after PrepareTitle means the question is settled
  // without showing the window.
  setResult(mrNone);
  PrepareTitle();
  if (result() != mrNone) return result();
  CentreOnScreen();
  return exec();
}

// A depth of 8 bits or less is refused with a message; 15, 16 and above pass silently. The message
// has no parent, as this can run with no title window built.
bool TfmTitle::RefusePaletteDisplay(int depth) {
  if (depth > 8) return false;
  desktop::ShowMessage(nullptr,
                       QStringLiteral("Currently 256-color video mode is not supported. Please reset "
                                      "your video adapter to at least High Color mode."));
  return true;
}

bool TfmTitle::SwitchedOff(const QString& settingsPath) {
  return files::IniFile(settingsPath).ReadBool(kStartUp, kDoNotShow, false);
}

void TfmTitle::PrepareTitle() {
  if (SwitchedOff(SettingsPath)) {
    // Only the result is set; no event loop is running yet that done() would have to end.
    setResult(mrOk);
    return;
  }
  PanelDoNotShow->show();
  lbLinkInfo->setText(QStringLiteral("You can take part in The World Gravok Cup at"));
  // Laid out again because the check box's row now counts, which makes the window taller.
  ArrangeControls();
}

void TfmTitle::lbLinkClick() { desktop::OpenWebAddress(this, SiteAddress); }

void TfmTitle::cbDoNotShowClick() {
  // Written at each click, in either direction, so the choice does not depend on whether the
  // player then presses Start or closes the window.
  files::IniFile(SettingsPath).WriteBool(kStartUp, kDoNotShow, cbDoNotShow->isChecked());
}

// QDialog calls this for Escape and for the window's close button, so both leave ShowTitle with
// mrCancel.
void TfmTitle::reject() { done(mrCancel); }
