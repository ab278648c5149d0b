// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons of the main window and what they do: the honeycomb of
// menu buttons, the game-type buttons, the window buttons, closing, and the
// eyes that watch the pointer while the game rests.

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <array>

#include "components/Eyes.h"
#include "components/imagebtn.h"
#include "desktop/Messages.h"
#include "engine/GameTypes.h"
#include "files/Paths.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"
#include "window/MainWindow.h"
#include "window/geometry/Layout.h"

namespace {

struct MenuButtonPlace {
  TImageButton* TfmMain::*Button;
  PlacedPicture TfmMain::*Source;
  bool ToggleMode;
  QPoint Offset;    // from the anchor point (WindowLayout::MenuAnchor)
  const char* Tip;  // the command and its key
};

// The honeycomb: New on top, Options and Scores, Sound and Pause, Drop.
const std::array<MenuButtonPlace, 6> kMenuButtons = {{
    {&TfmMain::btNew, &TfmMain::imgNew, false, kMenuButtonOffsets[0], "New game (F2)"},
    {&TfmMain::btOption, &TfmMain::imgOption, false, kMenuButtonOffsets[1], "Options (F3)"},
    {&TfmMain::btScore, &TfmMain::imgScore, false, kMenuButtonOffsets[2], "Score table (F4)"},
    {&TfmMain::btSound, &TfmMain::imgSound, true, kMenuButtonOffsets[3], "Sound on or off (F5)"},
    {&TfmMain::btPause, &TfmMain::imgPause, true, kMenuButtonOffsets[4], "Pause (End)"},
    {&TfmMain::btDrop, &TfmMain::imgDrop, true, kMenuButtonOffsets[5], "Drop mode: cautious or one touch"},
}};

// The hexagon of a menu tile, in the button's own coordinates.
constexpr std::array<QPoint, 6> kMenuHitHexagon = {{{13, 1}, {35, 1}, {47, 21}, {35, 42}, {13, 42}, {1, 21}}};

struct TypeButtonSource {
  PlacedPicture TfmMain::*Source;
  int GameType;
};

// List order along the top: the four-cell types first.
const std::array<TypeButtonSource, 4> kTypeButtons = {{
    {&TfmMain::imgHex4, 0},
    {&TfmMain::imgClass4, 2},
    {&TfmMain::imgHex5, 1},
    {&TfmMain::imgClass5, 3},
}};

int GameTypeOfButton(const std::vector<TImageButton*>& buttons, const TImageButton* b) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == b) return kTypeButtons[i].GameType;
  return -1;
}

}  // namespace

void TfmMain::CreateMenuButtons(int ax, int ay) {
  if (!btNew) {
    for (const MenuButtonPlace& place : kMenuButtons) {
      auto* button = new TImageButton(this);
      button->ToggleMode = place.ToggleMode;
      button->SetPicture((this->*place.Source).Picture);
      (this->*place.Source).Picture = QImage();
      button->SetNumFrames(4);
      button->SetLastFrame(3);
      button->OnClick = [this](TImageButton& sender) { MenuButtonClick(sender); };
      button->setToolTip(QString::fromLatin1(place.Tip));
      button->show();
      this->*place.Button = button;
    }
    if (!Eyes) {
      Eyes = std::make_unique<TEyes>();
      Eyes->Face = &Bee;
      Eyes->Target = &BackCanvas;
      Eyes->LeftPupilImage = &imEyeLeft;
      Eyes->RightPupilImage = &imEyeRight;
      Eyes->LeftRadius = 7;
      Eyes->RightRadius = 7;
      Eyes->LeftEye = {35, 16, 21, 31};
      Eyes->RightEye = {69, 16, 22, 31};
    }
  }

  for (const MenuButtonPlace& place : kMenuButtons)
    (this->*place.Button)->move(ax + place.Offset.x(), ay + place.Offset.y());

  // Moving a button resets its hit area, so the hexagons come after.
  btNew->HitRegion.Clear();
  for (QPoint p : kMenuHitHexagon) btNew->HitRegion.AddPoint(p.x(), p.y());
  for (const MenuButtonPlace& place : kMenuButtons)
    if (this->*place.Button != btNew) (this->*place.Button)->HitRegion.CopyFrom(btNew->HitRegion);

  SyncMenuButtons();
}

void TfmMain::CreateTypeButtons() {
  if (TypeButtons.empty()) {
    for (const TypeButtonSource& source : kTypeButtons) {
      auto* button = new TImageButton(this);
      button->ToggleMode = true;
      button->SetPicture((this->*source.Source).Picture);
      button->SetNumFrames(3);
      button->SetLastFrame(2);
      button->SetFirstFrame(0);
      button->OnClick = [this](TImageButton& sender) { MenuButtonClick(sender); };
      button->Group = 1;
      button->setToolTip(
          QString::fromLatin1(engine::kGameTypes[static_cast<std::size_t>(source.GameType)].Name));
      button->show();
      TypeButtons.push_back(button);
    }
    for (const TypeButtonSource& source : kTypeButtons) (this->*source.Source).Picture = QImage();
  }

  const auto lefts = TypeButtonLefts(Layout, TypeButtons.front()->width());
  for (std::size_t i = 0; i < TypeButtons.size(); ++i) {
    TImageButton* b = TypeButtons[i];
    b->move(lefts[i], btHelp->y());
    b->HitRegion.SetRectangle(b->width(), b->height());
  }
  SyncTypeButtons();
}

void TfmMain::SyncMenuButtons() {
  try {
    if (!btNew) return;
    const auto set = [](TImageButton* b, bool pressed) {
      b->SetFrameIndex(pressed ? 3 : 0);
      b->Down = pressed;
    };
    set(btPause, session_.Paused());
    set(btSound, session_.State().SoundOn);
    set(btDrop, !session_.State().DropDown);
    for (TImageButton* b : {btNew, btScore, btOption}) b->SetFrameIndex(0);
  } catch (...) {
    // The buttons only show the state; a failure here must not stop the game.
  }
}

void TfmMain::SyncTypeButtons() {
  for (std::size_t i = 0; i < TypeButtons.size(); ++i) {
    TImageButton* b = TypeButtons[i];
    const bool current = kTypeButtons[i].GameType == session_.State().GetGameType();
    b->SetFrameIndex(current ? 2 : 0);
    b->Down = current;
  }
}

void TfmMain::MenuButtonClick(TImageButton& sender) {
  // With the bee on show, it turns to look at the button that was clicked.
  if (!session_.State().GetShowNext()) {
    const QPoint corner = sender.pos();
    EyesLook(&corner, true);
  }

  if (&sender == btSound) {
    session_.ToggleSound();
  } else if (&sender == btNew) {
    if (!AskUnlessIdle(QStringLiteral("Start new game?"))) return;
    session_.NewGame();
  } else if (&sender == btPause) {
    session_.TogglePause();
  } else if (&sender == btScore) {
    ShowScoreTable();
  } else if (&sender == btOption) {
    ShowOptions();
  } else if (&sender == btDrop) {
    session_.ToggleDropMode();
  } else if (const int type = GameTypeOfButton(TypeButtons, &sender); type >= 0) {
    if (type == session_.State().GetGameType()) {
      sender.SetFrameIndex(sender.LastFrame());
      sender.Down = true;
      return;
    }
    if (AskUnlessIdle(QStringLiteral("Cancel current game?"))) {
      session_.State().SetGameType(type);
      ApplySettings();
    } else {
      sender.SetFrameIndex(sender.FirstFrame());
      sender.Down = false;
      SyncTypeButtons();
    }
  }
}

bool TfmMain::AskUnlessIdle(const QString& question) {
  const GameSession::DialogScope dialog(session_);
  return !session_.Running() || desktop::AskYesNo(this, question);
}

void TfmMain::ShowScoreTable() {
  const GameSession::DialogScope dialog(session_);
  if (TfmScore* table = dialogs_.Score())
    table->exec();
  else
    desktop::ShowMessage(this, QStringLiteral("The score table is not available."));
}

void TfmMain::ShowOptions() {
  TfmOptions* options = dialogs_.Options();
  if (!options) return;
  {
    const GameSession::DialogScope dialog(session_);
    options->exec();
  }
  if (options->Changed) ApplySettings();
}

void TfmMain::btHelpClick() {
  const QString page = files::FindDataFile(QStringLiteral("hgravok.html"));
  if (page.isEmpty()) {
    desktop::ShowMessage(this, QStringLiteral("The help file \"hgravok.html\" was not found."));
    return;
  }
  if (!help_) {
    help_ = new QTextBrowser(this);
    help_->setWindowFlags(Qt::Window);
    help_->setAttribute(Qt::WA_DeleteOnClose);
    help_->setWindowTitle(QStringLiteral("Vantorel Gravok Cup Help"));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), help_);
    QObject::connect(escape, &QShortcut::activated, this, [this] {
      help_->close();
      // The keyboard goes back to the game, or to the dialog that holds it:
      // without a window manager nothing else would hand it on.
      QWidget* next = QApplication::activeModalWidget();
      (next ? next : static_cast<QWidget*>(this))->activateWindow();
    });
    help_->setOpenExternalLinks(true);
    help_->resize(640, 560);
    help_->setSource(QUrl::fromLocalFile(page));
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void TfmMain::btHideClick() { showMinimized(); }

void TfmMain::btCloseClick() { close(); }

bool TfmMain::FormCloseQuery() { return AskUnlessIdle(QStringLiteral("Cancel current game?")); }

void TfmMain::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    if (help_) help_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

void TfmMain::EyesLook(const QPoint* at, bool now) {
  if (!Eyes) return;
  const QPoint left = Eyes->LeftPupil;
  const QPoint right = Eyes->RightPupil;
  if (at)
    Eyes->LookAt(at->x(), at->y());
  else
    Eyes->LookAhead();
  lastLook_ = QPoint(-1, -1);  // the pointer is followed afresh next time
  if (eyesShown_ && Eyes->LeftPupil == left && Eyes->RightPupil == right) return;
  eyesShown_ = true;
  // Only the eyes change: the face under them is redrawn as it was.
  const auto box = [this](const EyeBox& e) {
    return canvas::Rect{Bee.Left + e.x, Bee.Top + e.y, Bee.Left + e.x + e.width, Bee.Top + e.y + e.height};
  };
  const canvas::Rect eyes = canvas::Union(box(Eyes->LeftEye), box(Eyes->RightEye));
  if (now)
    CopyToScreen(eyes);
  else
    Invalidate(eyes);
}
