// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MenuButtons.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include "components/imagebtn.h"
#include "engine/GameTypes.h"
#include "pictures/Pictures.h"

namespace {

// A button's tip: what it does, and the key that does the same.
QString TipOf(const char* what, int key) {
  QString text = QString::fromLatin1(what);
  if (key == 0) return text;
  // With "New game" and Qt::Key_F2 this gives "New game (F2)". NativeText spells the key as the
  // platform does, so the same row can read differently on another system.
  return text + QStringLiteral(" (") + QKeySequence(key).toString(QKeySequence::NativeText) +
         QLatin1Char(')');
}

}  // namespace

// Button is a pointer to member, so the one static table can name a field of whichever MenuButtons
// object uses it, through this->*row.Button. A row's position matters too: row i takes its picture
// from menuStrips_[i].
struct MenuButtons::MenuButtonRow {
  TImageButton* MenuButtons::*Button;
  const char* Picture;  // a strip of four frames, released to pressed
  Command Does;
  bool ToggleMode;
  QPoint Offset;  // from the anchor point (WindowLayout::MenuAnchor)
  const char* Tip;
  // Slots left out of a row are zero-filled. Only the first key appears in the tip, so a row's
  // main key belongs there; the second merely presses the button as well.
  std::array<int, 2> Keys;  // Qt's key codes; 0: none
};

// There is no member pointer here: the button of row i is typeButtons_[i]. GameType is separate
// from the position in the row, as the second button stands for type 2, and it must be a valid
// index into engine::kGameTypes, which supplies the tip.
struct MenuButtons::TypeButtonRow {
  const char* Picture;  // a strip of three frames; the last one is underlined
  int GameType;
};

struct MenuButtons::WindowButtonRow {
  TImageButton* MenuButtons::*Button;
  const char* Picture;
  Command Does;
  const char* Tip;
  int Key;
};

// The honeycomb: New on top, Options and Scores, Sound and Pause, Drop. The
// pause keys act only while a game is in play (ButtonForKey).
const std::array<MenuButtons::MenuButtonRow, 6> MenuButtons::kMenuButtons = {{
    {&MenuButtons::btNew_,
     "imgNew",
     Command::NewGame,
     false,
     kMenuButtonOffsets[0],
     "New game",
     {Qt::Key_F2}},
    {&MenuButtons::btOption_,
     "imgOption",
     Command::Options,
     false,
     kMenuButtonOffsets[1],
     "Options",
     {Qt::Key_F3}},
    {&MenuButtons::btScore_,
     "imgScore",
     Command::Scores,
     false,
     kMenuButtonOffsets[2],
     "Score table",
     {Qt::Key_F4}},
    {&MenuButtons::btSound_,
     "imgSound",
     Command::Sound,
     true,
     kMenuButtonOffsets[3],
     "Sound on or off",
     {Qt::Key_F5}},
    {&MenuButtons::btPause_,
     "imgPause",
     Command::Pause,
     true,
     kMenuButtonOffsets[4],
     "Pause",
     {Qt::Key_End, Qt::Key_Pause}},
    {&MenuButtons::btDrop_,
     "imgDrop",
     Command::DropMode,
     true,
     kMenuButtonOffsets[5],
     "Drop mode: cautious or one touch",
     {}},
}};

// Row order along the top: the four-cell types first.
const std::array<MenuButtons::TypeButtonRow, 4> MenuButtons::kTypeButtons = {{
    {"imgHex4", 0},
    {"imgClass4", 2},
    {"imgHex5", 1},
    {"imgClass5", 3},
}};

const std::array<MenuButtons::WindowButtonRow, 3> MenuButtons::kWindowButtons = {{
    {&MenuButtons::btHelp_, "btHelp", Command::Help, "Help", Qt::Key_F1},
    {&MenuButtons::btHide_, "btHide", Command::Minimise, "Minimise", Qt::Key_F9},
    {&MenuButtons::btClose_, "btClose", Command::Close, "Close", Qt::Key_F10},
}};

// The corners run clockwise from the top left, mirrored about x = 24: 13 pairs with 35, and 1 with
// 47.
const std::array<QPoint, 6> MenuButtons::kMenuHitHexagon = {
    {{13, 1}, {35, 1}, {47, 21}, {35, 42}, {13, 42}, {1, 21}}};

// The menu click handler is stored because its buttons are made later, while the window command
// handler is needed only here and is copied into each button's closure.
MenuButtons::MenuButtons(QWidget& window, ClickHandler menuClick, const CommandHandler& windowCommand)
    : window_(window), menuClick_(std::move(menuClick)) {
  const qreal dpr = window.devicePixelRatioF();
  for (std::size_t i = 0; i < kMenuButtons.size(); ++i)
    menuStrips_[i] = pictures::RenderPicture(QString::fromLatin1(kMenuButtons[i].Picture), dpr);
  for (std::size_t i = 0; i < kTypeButtons.size(); ++i)
    typeStrips_[i] = pictures::RenderPicture(QString::fromLatin1(kTypeButtons[i].Picture), dpr);

  for (const WindowButtonRow& row : kWindowButtons) {
    auto* button = new TImageButton(&window);
    button->SetPicture(pictures::RenderPicture(QString::fromLatin1(row.Picture), dpr));
    // Both captures are copies, since a click comes long after the constructor's reference
    // parameter may have gone. The handler receives the command, not the button.
    button->OnClick = [windowCommand, command = row.Does](TImageButton&) { windowCommand(command); };
    button->setToolTip(TipOf(row.Tip, row.Key));
    button->show();
    this->*row.Button = button;
  }
}

// Usable as soon as the constructor is done, before any layout; the close button's size stands for
// all three.
QSize MenuButtons::WindowButtonSize() const { return btClose_->size(); }

void MenuButtons::PlaceWindowButtons(const WindowLayout& layout) {
  btClose_->move(layout.CloseButton);
  btHide_->move(layout.HideButton);
  btHelp_->move(layout.HelpButton);
  // Set after the moves above, because moving a button resets its hit area.
  for (const WindowButtonRow& row : kWindowButtons) {
    TImageButton* b = this->*row.Button;
    b->HitRegion.SetRectangle(b->width(), b->height());
  }
}

void MenuButtons::CreateMenuButtons(QPoint anchor) {
  // btNew_ stands for all six: they are made together, so once it is set only the placing below is
  // repeated.
  if (!btNew_) {
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
      const MenuButtonRow& row = kMenuButtons[i];
      auto* button = new TImageButton(&window_);
      button->ToggleMode = row.ToggleMode;
      button->SetPicture(menuStrips_[i]);
      menuStrips_[i] = QImage();  // the button keeps the only copy
      button->SetNumFrames(4);
      button->SetLastFrame(3);
      button->OnClick = menuClick_;
      button->setToolTip(TipOf(row.Tip, row.Keys[0]));
      button->show();
      this->*row.Button = button;
    }
  }

  // Positions are worked out from the anchor, not from where a button is now, so repeated layouts
  // do not add up.
  for (const MenuButtonRow& row : kMenuButtons) (this->*row.Button)->move(anchor + row.Offset);

  // Moving a button resets its hit area, so the hexagons come after.
  btNew_->HitRegion.Clear();
  // The outline is built once, on the New button, and emptied first so that a repeated layout does
  // not pile up points.
  for (QPoint p : kMenuHitHexagon) btNew_->HitRegion.AddPoint(p.x(), p.y());
  for (const MenuButtonRow& row : kMenuButtons)
    if (this->*row.Button != btNew_) (this->*row.Button)->HitRegion.CopyFrom(btNew_->HitRegion);
}

void MenuButtons::CreateTypeButtons(const WindowLayout& layout) {
  if (typeButtons_.empty()) {
    for (std::size_t i = 0; i < kTypeButtons.size(); ++i) {
      const TypeButtonRow& row = kTypeButtons[i];
      auto* button = new TImageButton(&window_);
      button->ToggleMode = true;
      button->SetPicture(typeStrips_[i]);
      typeStrips_[i] = QImage();
      button->SetNumFrames(3);
      button->SetLastFrame(2);
      button->SetFirstFrame(0);
      button->OnClick = menuClick_;
      button->Group = 1;
      // These buttons have no shortcut key, so the tip is the bare name of the game type.
      button->setToolTip(
          QString::fromLatin1(engine::kGameTypes[static_cast<std::size_t>(row.GameType)].Name));
      button->show();
      typeButtons_.push_back(button);
    }
  }

  // The first button's width stands for the whole row.
  const auto lefts = TypeButtonLefts(layout, typeButtons_.front()->width());
  for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
    TImageButton* b = typeButtons_[i];
    // The height is read from the help button, so PlaceWindowButtons must have run for this layout
    // first; otherwise the row lands at the help button's old height.
    b->move(lefts[i], btHelp_->y());
    b->HitRegion.SetRectangle(b->width(), b->height());
  }
}

void MenuButtons::SyncMenuButtons(const Pressed& pressed) {
  // Before the first layout there are no menu buttons to update.
  if (!btNew_) return;
  const auto set = [](TImageButton* b, bool down) {
    // Frame and Down are set together so that the picture agrees with the toggle state; 3 is the
    // last of the four frames.
    b->SetFrameIndex(down ? 3 : 0);
    b->Down = down;
  };
  set(btPause_, pressed.Paused);
  set(btSound_, pressed.SoundOn);
  set(btDrop_, pressed.CautiousDrop);
  for (TImageButton* b : {btNew_, btScore_, btOption_}) b->SetFrameIndex(0);
}

void MenuButtons::SyncTypeButtons(int gameType) {
  for (std::size_t i = 0; i < typeButtons_.size(); ++i) {
    TImageButton* b = typeButtons_[i];
    // The table is compared, not the index: for type 1 the third button (index 2) is pressed. A
    // type with no row leaves all four up, and before the buttons exist the loop does nothing.
    const bool current = kTypeButtons[i].GameType == gameType;
    b->SetFrameIndex(current ? 2 : 0);
    b->Down = current;
  }
}

std::optional<MenuButtons::Command> MenuButtons::CommandOf(const TImageButton& button) const {
  // Buttons are told apart by address. Fields still null before the first layout match nothing.
  for (const MenuButtonRow& row : kMenuButtons)
    if (this->*row.Button == &button) return row.Does;
  for (const WindowButtonRow& row : kWindowButtons)
    if (this->*row.Button == &button) return row.Does;
  return std::nullopt;
}

std::optional<int> MenuButtons::GameTypeOf(const TImageButton& button) const {
  for (std::size_t i = 0; i < typeButtons_.size(); ++i)
    if (typeButtons_[i] == &button) return kTypeButtons[i].GameType;
  return std::nullopt;
}

TImageButton* MenuButtons::Button(Command command) const {
  for (const MenuButtonRow& row : kMenuButtons)
    if (row.Does == command) return this->*row.Button;
  for (const WindowButtonRow& row : kWindowButtons)
    if (row.Does == command) return this->*row.Button;
  return nullptr;
}

TImageButton* MenuButtons::ButtonForKey(int key, bool gameInPlay) const {
  // Unused key slots hold 0, so without this check key 0 would match the empty second slot of the
  // New row and press that button.
  if (key == 0) return nullptr;
  for (const WindowButtonRow& row : kWindowButtons)
    if (row.Key == key) return this->*row.Button;
  for (const MenuButtonRow& row : kMenuButtons) {
    if (row.Keys[0] != key && row.Keys[1] != key) continue;
    // End and Pause are in no other row, so the search can stop here.
    if (row.Does == Command::Pause && !gameInPlay) return nullptr;
    return this->*row.Button;
  }
  return nullptr;
}
