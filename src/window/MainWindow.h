// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/Rect.h"
#include "components/PlacedPicture.h"
#include "engine/Root.h"
#include "pictures/PicturesAhead.h"
#include "session/EngineEnvironment.h"
#include "session/GameSession.h"
#include "window/Dialogs.h"
#include "window/geometry/Layout.h"
#include "window/geometry/WindowDrag.h"

class TEyes;
class TImageButton;
class TfmOptions;
class TfmName;
class TfmScore;
class QTextBrowser;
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
// the bee), the score, the menu buttons and the game-type buttons. All of
// it is drawn into BackBuffer; painting only copies from there.
//
// The game itself is played by a GameSession; the window shows what it
// reports and hands it the keys. The window's behaviour is split by role:
//   MainWindow.cpp   - construction, focus and activation
//   MainLayout.cpp   - ApplySettings, the hexagon, drawing, painting, moving
//   GameControl.cpp  - the keys and the session's reports, the pause text,
//                      the dialogs at the end of a game
//   MenuCommands.cpp - picture buttons, their commands, window buttons, eyes
//   IdleTimers.cpp   - when the fall and eyes timers run
//   Preview.cpp      - the next-piece preview and the side labels
//   PadInput.cpp     - the pads' controls, played as the keys of their actions
class TfmMain : public QWidget, private GameSession::View, private GameSession::Dialogs {
 public:
  // Held keys are asked of keys (the game's keyboard monitor); finished
  // games the player keeps go into scores. Both outlive the window.
  TfmMain(platform::HeldKeys& keys, scores::ScoreBook& scores, QWidget* parent = nullptr);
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

  // ---- game control: the session plays, these forward to it ----
  GameSession& Session() { return session_; }
  const GameSession& Session() const { return session_; }
  bool FormKeyDown(int virtualKey) { return session_.KeyDown(virtualKey); }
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
  void btHelpClick();
  void btHideClick();
  void btCloseClick();
  bool FormCloseQuery();

  // ---- when the timers run ----
  // Holds the fall timer unless a tick can step (active window, a game in
  // play, not paused) and runs the eyes' timer only while the bee follows
  // the pointer. Called whenever one of those conditions may have changed.
  void SyncTimers();
  void EyesTimerTimer();

  // ---- preview and labels ----
  void ShowNextPiece(bool force);

  // ---- what the tests look at ----
  canvas::Rect GlassRect, PreviewRect;
  QImage BackBuffer;
  canvas::Rect PauseTextRect;
  QImage pauseUnder_;  // what the pause text covers, put back when it goes
  QTimer EyesTimer;

  // The pictures and buttons that the button tables of MenuCommands.cpp name.
  PlacedPicture imgNew, imgDrop, imgOption, imgPause, imgSound, imgScore;
  PlacedPicture imgHex4, imgClass4, imgHex5, imgClass5;

  TImageButton* btClose = nullptr;
  TImageButton* btNew = nullptr;
  TImageButton* btOption = nullptr;
  TImageButton* btScore = nullptr;
  TImageButton* btSound = nullptr;
  TImageButton* btPause = nullptr;
  TImageButton* btDrop = nullptr;
  std::vector<TImageButton*> TypeButtons;
  QLabel* lbScore = nullptr;
  QLabel* lbState = nullptr;

  // The clock and the removal pause of the engines built from now on.
  // Tests replace it.
  engine::Environment EngineEnvironment;

  // Hands the window to the desktop's own move; false where it has none.
  // Tests replace it.
  std::function<bool()> StartSystemMove;
  // Whether the window is the active one, which the fall waits for. Tests
  // replace it.
  std::function<bool()> IsActive;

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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // MainLayout.cpp
  void DrawBorderRings();
  void LoadPictures();
  void LoadLabelFace();
  void Reshape();
  void ClearOldPlaces(const GameSession::Rebuild& rebuild);
  void PaintBackground();
  void PlaceBoards();
  void ShowOnScreen();
  void ComposeBee();
  QRegion HexagonRegion() const;
  void DrawGlassPlate(const QRect& board);
  static canvas::Rect PlateBounds(const canvas::Rect& board);
  std::unique_ptr<GravokRoot> NewEngine(const engine::Environment& environment, int gameType, int cols,
                                        int rows, bool preview);
  void CopyToScreen(const canvas::Rect& r);
  void Invalidate(const canvas::Rect& r);
  bool VisibleOnScreen() const;
  void PaintInvalidNow();
  // GameControl.cpp: what the session reports and asks
  void Report(GameSession::Change change) override;
  void RunCommand(GameSession::Command command) override;
  void PlaySound(const QString& file, bool interrupt) override;
  bool IsWindowActive() const override { return IsActive && IsActive(); }
  bool HasKeyboardFocus() const override { return hasFocus(); }
  void TellGameOver() override;
  void OfferToSaveScore(int score) override;
  void ShowWellChanges(bool onlyIfVisible);
  // MenuCommands.cpp
  void CreateMenuButtons(int ax, int ay);
  void CreateTypeButtons();
  void SyncTypeButtons();
  TImageButton* NewWindowButton(const QString& picture, void (TfmMain::*handler)());
  void ShowScoreTable();
  // Asks a Yes/No question if a game is running (true without asking
  // otherwise); the game is held while the question is open.
  bool AskUnlessIdle(const QString& question);
  // Turns the eyes to a point (or straight ahead with null) and brings the
  // eyes to the screen, now or with the next paint, if they moved.
  void EyesLook(const QPoint* at, bool now);
  // Preview.cpp
  void UpdateLabels();
  int RoomAtHeight(int x, int y) const;
  canvas::Rect PreviewArea() const;
  void ErasePreviewPiece();
  // IdleTimers.cpp
  bool EyesFollowPointer() const;
  void WakeEyes();
  // PadInput.cpp: the pads, looked for once the first frame is painted
  void StartPads();

  canvas::Rect HexRect;
  canvas::Canvas BackCanvas{BackBuffer};
  std::unique_ptr<TEyes> Eyes;
  WindowLayout Layout;  // WindowCorners, buttons, glass and bee places
  QString SoundFolder;
  PlacedPicture Bee, imEyeLeft, imEyeRight;
  QImage HexFill, HexEmpty, HexDel, HexEmptyPreview;
  QImage ClassicFill, ClassicEmpty, ClassicDel, ClassicEmptyPreview;
  TImageButton* btHelp = nullptr;
  TImageButton* btHide = nullptr;

  scores::ScoreBook& scores_;
  GameDialogs dialogs_;
  std::unique_ptr<sound::SoundPlayer> sound_;
  QPointer<QTextBrowser> help_;
  WindowDrag drag_;
  QPoint lastLook_{-1, -1};       // where the pointer was when the eyes last followed it
  bool eyesShown_ = false;        // the bee in BackBuffer has its pupils
  int eyesRestTicks_ = 0;         // eyes timer ticks since the pointer last moved
  QColor ringColour_{Qt::white};  // the innermost rim ring: the pause text's box
  QFont pauseFont_;
  QImage beeArt_;  // the bee with its transparent outline, before ComposeBee
  // The pads; null until the first frame.
  std::unique_ptr<gamepad::Gamepad> pads_;
  // Last: its engines draw into BackBuffer with the pictures above, and go
  // before them.
  GameSession session_;
};
