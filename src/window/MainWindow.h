// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Environment.h"
#include "engine/Root.h"
#include "pictures/PicturesAhead.h"
#include "platform/KeyState.h"
#include "session/EngineEnvironment.h"
#include "session/GameSession.h"
#include "window/BackBuffer.h"
#include "window/Dialogs.h"
#include "window/HelpWindow.h"
#include "window/IdleTimers.h"
#include "window/MenuButtons.h"
#include "window/PreviewColumn.h"
#include "window/geometry/Layout.h"
#include "window/geometry/WindowDrag.h"

class TImageButton;
namespace scores {
class ScoreBook;
}
namespace sound {
class SoundPlayer;
}
namespace gamepad {
class Gamepad;
}

// The game window: a borderless hexagon holding the well, the preview (or
// the bee), the score, the menu buttons and the game-type buttons.
//
// The game is played by a GameSession; the window shows what it reports,
// hands it the game's keys and keeps its own command keys on its buttons.
// The window is made of collaborators, each a thing of its own:
//   BackBuffer     - the off-screen picture and its way to the screen
//   PreviewColumn  - the next piece (or the bee) and the side labels
//   MenuButtons    - the picture buttons and the keys that press them
//   IdleTimers     - when the fall and eyes timers run
//   HelpWindow     - the help page
// and its own behaviour is split by role:
//   MainWindow.cpp   - construction, focus, activation, the keyboard
//   MainLayout.cpp   - ApplySettings: the engines, the hexagon, the places,
//                      painting and moving the window
//   GameControl.cpp  - the session's reports, the pause text, the dialogs at
//                      the end of a game
//   MenuCommands.cpp - what the buttons do, closing
//   PadInput.cpp     - the pads' controls, played as the game's keys and the
//                      pause button
// The operations below keep the names the game's design gives them; most
// forward to the session or a collaborator.
class TfmMain : public QWidget, private GameSession::View, private GameSession::Dialogs {
 public:
  // Held keys are asked of keys (the game's keyboard monitor); finished
  // games the player keeps go into scores. Both outlive the window. Its
  // engines run with the game's clock and removal pause,
  // GameEngineEnvironment(keys), or with those given.
  TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, QWidget* parent = nullptr);
  TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, engine::Environment engines,
          QWidget* parent = nullptr);
  ~TfmMain() override;

  // Where the window gets its dialogs; handed over before FormCreate. Any
  // may be missing in tests.
  void SetDialogs(GameDialogs dialogs) { dialogs_ = std::move(dialogs); }

  // Computes the paths, then lays the window out and shows it.
  void FormCreate();

  // What the window's first frame takes from the pictures (in the order it
  // asks for them) at a well size ("Size"), to be unpacked ahead while the
  // window is made.
  static std::vector<pictures::PicturesAhead::Request> FirstFramePictures(int size);

  // ---- layout and drawing ----
  void ApplySettings();

  // ---- game control: the session plays ----
  void Timer1Timer() { session_.FallTick(); }
  void EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument) {
    session_.EngineEvent(sender, code, argument);
  }
  void GameOverFlow() { session_.GameOverFlow(); }
  void RefreshPauseText();

  // ---- menu commands and window buttons ----
  void SyncMenuButtons();
  void MenuButtonClick(TImageButton& sender);
  void ShowOptions();
  void btHelpClick() { help_.Show(); }
  void btHideClick() { showMinimized(); }
  void btCloseClick() { close(); }
  bool FormCloseQuery();

  // ---- when the timers run ----
  void SyncTimers() { timers_.SyncTimers(); }
  void EyesTimerTimer() { timers_.EyesTimerTimer(); }

  // ---- preview and labels ----
  void ShowNextPiece(bool force) { column_.ShowNextPiece(force); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend class TfmMainTestAccess;

  // MainLayout.cpp
  void Reshape();
  void ClearOldPlaces(const GameSession::Rebuild& rebuild);
  void PlaceWell();
  void ShowOnScreen();
  std::unique_ptr<GravokRoot> NewEngine(const engine::Environment& environment, int gameType, int cols,
                                        int rows, bool preview);
  // GameControl.cpp: what the session reports and asks
  void Report(GameSession::Change change) override;
  void PlaySound(const QString& file, bool interrupt) override;
  bool IsWindowActive() const override { return isActive_ && isActive_(); }
  bool HasKeyboardFocus() const override { return hasFocus(); }
  void TellGameOver() override;
  void OfferToSaveScore(int score) override;
  void ShowWellChanges(bool onlyIfVisible);
  void UpdateLabels() { column_.UpdateLabels(); }
  // MenuCommands.cpp
  void WindowButtonClick(MenuButtons::Command command);
  void ChangeGameType(TImageButton& sender, int gameType);
  void ShowScoreTable();
  // Asks a Yes/No question if a game is running (true without asking
  // otherwise); the game is held while the question is open.
  bool AskUnlessIdle(const QString& question);
  // PadInput.cpp: the pads, looked for once the first frame is painted
  void StartPads();

  // The clock and removal pause of the engines the session builds; read
  // whenever it builds them.
  engine::Environment engines_;
  WindowLayout layout_;  // the hexagon's corners, the buttons', glass's and bee's places
  BackBuffer backBuffer_;
  // In this order, as the window takes the pictures of its first frame: the
  // labels' face and the bee, the cells, the buttons.
  PreviewColumn column_;
  // The cells of both grids, for the engines the window builds.
  struct CellPictures {
    explicit CellPictures(qreal dpr);
    QImage HexFill, HexEmpty, HexDel, HexEmptyPreview;
    QImage ClassicFill, ClassicEmpty, ClassicDel, ClassicEmptyPreview;
  } cells_;
  MenuButtons buttons_;
  IdleTimers timers_;
  HelpWindow help_;
  scores::ScoreBook& scores_;
  GameDialogs dialogs_;
  QString soundFolder_;
  std::unique_ptr<sound::SoundPlayer> sound_;
  WindowDrag drag_;
  // Hands the window to the desktop's own move; false where it has none.
  std::function<bool()> startSystemMove_;
  // Whether the window is the active one, which the fall waits for.
  std::function<bool()> isActive_;
  // The pads; null until the first frame.
  std::unique_ptr<gamepad::Gamepad> pads_;
  // Last: its engines draw into the back buffer with the pictures above,
  // and go before them.
  GameSession session_;
};
