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

#include "components/Picture.h"
#include "engine/Root.h"
#include "main/EngineEnvironment.h"
#include "main/Layout.h"
#include "main/WindowDrag.h"
#include "platform/Canvas.h"
#include "platform/Rect.h"
#include "platform/Timer.h"
#include "settings/GameState.h"

class TEyes;
class TImageButton;
class TfmOptions;
class TfmName;
class TfmScore;
class QTextBrowser;
namespace platform {
class SoundPlayer;
}

// The game window: a borderless hexagon holding the well, the preview (or
// the bee), the score, the menu buttons and the game-type buttons. All of
// it is drawn into BackBuffer; painting only copies from there.
//
// The class is large because the window is; its behaviour is split by role:
//   MainLayout.cpp   - ApplySettings, the hexagon, drawing, painting, moving
//   GameControl.cpp  - keys, fall timer, engine events, pause text, game over
//   MenuCommands.cpp - picture buttons, their commands, window buttons, eyes
//   IdleTimers.cpp   - when the fall and eyes timers run
//   Preview.cpp      - the next-piece preview and the side labels
class TfmMain : public QWidget {
 public:
  // The dialogs live as long as the window; they are created by the program
  // and handed over before FormCreate. Any may be missing in tests.
  struct Dialogs {
    TfmOptions* Options = nullptr;
    TfmName* Name = nullptr;
    TfmScore* Score = nullptr;
  };

  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;

  void SetDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }

  // Computes the paths, then lays the window out and shows it.
  void FormCreate();

  // ---- layout and drawing ----
  void ApplySettings();
  void DrawBorderRings();

  // ---- game control ----
  bool FormKeyDown(int virtualKey);
  void Timer1Timer();
  int FallInterval();
  void EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument);
  void GameOverFlow();
  void RefreshPauseText();
  void KeyboardDrop(int virtualKey);
  void ReplacePiece();

  // ---- menu commands and window buttons ----
  void CreateMenuButtons(int ax, int ay);
  void CreateTypeButtons();
  void SyncMenuButtons();
  void SyncTypeButtons();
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
  void UpdateLabels();
  int RoomAtHeight(int x, int y) const;

  // ---- state shared by the roles (read by tests too) ----
  platform::Rect HexRect, GlassRect, PreviewRect;
  QImage BackBuffer;
  platform::Canvas BackCanvas{BackBuffer};
  std::unique_ptr<TEyes> Eyes;
  GameState State;
  GameState AppliedState;
  std::unique_ptr<GravokRoot> WellEngine;
  std::unique_ptr<GravokRoot> PreviewEngine;
  WindowLayout Layout;  // WindowCorners, buttons, glass and bee places
  QString SettingsPath;
  QString SoundFolder;

  bool Paused = false;
  bool DialogOpen = false;
  bool DropKeyLock = false;
  int DropInProgress = 0;
  platform::Rect PauseTextRect;

  platform::Timer Timer1;
  QTimer EyesTimer;

  TPicture BkGround, Bee, imEyeLeft, imEyeRight;
  QImage HexFill, HexEmpty, HexDel, HexEmptyPreview;
  QImage ClassicFill, ClassicEmpty, ClassicDel, ClassicEmptyPreview;
  TPicture imgNew, imgDrop, imgOption, imgPause, imgSound, imgScore;
  TPicture imgHex4, imgClass4, imgHex5, imgClass5;

  TImageButton* btHelp = nullptr;
  TImageButton* btHide = nullptr;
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

  // Waits the given milliseconds while handling window messages (the
  // keyboard drop's steps). Tests replace it.
  std::function<void(int ms)> ProcessMessagesFor;

  // The clock and the removal pause of the engines built from now on.
  // Tests replace it.
  engine::Environment EngineEnvironment = GameEngineEnvironment();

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
  void LoadPictures();
  void CreateEngines();
  void Reshape();
  void ComposeBee();
  QRegion HexagonRegion() const;
  void DrawGlassPlate(const QRect& board);
  static platform::Rect PlateBounds(const platform::Rect& board);
  std::unique_ptr<GravokRoot> NewEngine(int gameType, int cols, int rows, bool preview);
  void CopyToScreen(const platform::Rect& r);
  void Invalidate(const platform::Rect& r);
  bool VisibleOnScreen() const;
  void PaintInvalidNow();
  // GameControl.cpp
  void PlaySound(const QString& file, bool interrupt);
  bool AnyDropKeyDown() const;
  // MenuCommands.cpp
  TImageButton* NewWindowButton(const QString& picture, void (TfmMain::*handler)());
  void ShowScoreTable();
  // Turns the eyes to a point (or straight ahead with null) and brings the
  // eyes to the screen, now or with the next paint, if they moved.
  void EyesLook(const QPoint* at, bool now);
  // Preview.cpp
  platform::Rect PreviewArea() const;
  // IdleTimers.cpp
  bool FallCanStep() const;
  bool EyesFollowPointer() const;
  void WakeEyes();

  Dialogs dialogs_;
  std::unique_ptr<platform::SoundPlayer> sound_;
  QPointer<QTextBrowser> help_;
  WindowDrag drag_;
  QPoint lastLook_{-1, -1};       // where the pointer was when the eyes last followed it
  bool eyesShown_ = false;        // the bee in BackBuffer has its pupils
  int eyesRestTicks_ = 0;         // eyes timer ticks since the pointer last moved
  QColor ringColour_{Qt::white};  // the innermost rim ring: the pause text's box
  QFont pauseFont_;
  QImage beeArt_;  // the bee with its transparent outline, before ComposeBee
};
