// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Environment.h"
#include "engine/Root.h"
#include "platform/KeyState.h"
#include "replay/Recorder.h"
#include "replay/Replay.h"
#include "session/Timer.h"
#include "settings/GameState.h"

// The playing of a game, without a window: the engines of the well and the
// preview, the settings they were built with, what each key does, the fall
// timer and its interval, the keyboard drop and its lock, pause and the end
// of a game. It draws nothing itself (the engines draw onto the canvas they
// were made with) and learns of the window only through View and Dialogs.
//
// Every game is recorded as it is played (replay/Replay.h): what the session
// asks of the well engine, every reading the engine takes of its clock, the
// pieces and removals, and the fall held and released. The replay of the
// game that ended last is FinishedReplay().
class GameSession {
 public:
  // What changed, for the window to bring to the screen.
  enum class Change {
    WellRepainted,  // the well's DirtyRect is to be shown (if the window is on screen) and emptied
    PieceReplaced,  // the well's DirtyRect is to be copied to the screen and emptied
    NewGameShown,   // a new game cleared the well: as WellRepainted, without the eyes
    LinesRemoved,   // lines went: the bee looks ahead at once
    GameStopped,    // the fall ended with the game: the bee looks ahead
    NextPiece,      // the next piece changed: the preview follows
    Labels,         // score, line count or speed changed
    PauseText,      // the pause text may have to appear or go
    Timers,         // whether the fall can step may have changed
    MenuButtons,    // pause, sound or drop mode changed
  };

  // The window the game is played in.
  class View {
   public:
    virtual ~View() = default;
    virtual void Report(Change change) = 0;
    // Called only while sound is on.
    virtual void PlaySound(const QString& file, bool interrupt) = 0;
    // The fall waits for an active window; the pause text for a focused one.
    virtual bool IsWindowActive() const = 0;
    virtual bool HasKeyboardFocus() const = 0;
  };

  // The questions at the end of a game, asked while DialogOpen() holds.
  class Dialogs {
   public:
    virtual ~Dialogs() = default;
    virtual void TellGameOver() = 0;               // a game that scored nothing
    virtual void OfferToSaveScore(int score) = 0;  // score > 0
  };

  // Builds an engine in that environment for a game type and board; preview
  // engines have no picture for removed lines. The engines' canvas and
  // pictures belong to whoever supplies this.
  using EngineMaker = std::function<std::unique_ptr<GravokRoot>(
      const engine::Environment& environment, int gameType, int cols, int rows, bool preview)>;

  // The engines are built in environment (read whenever they are built, so
  // it must outlive the session); the well engine's clock readings are
  // recorded on their way. keys says which drop keys are held when a piece
  // comes and a drop key goes up.
  GameSession(View& view, Dialogs& dialogs, const engine::Environment& environment, EngineMaker makeEngine,
              platform::HeldKeys& keys);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // ---- settings ----
  // The settings file the session reads on every apply and new game.
  QString SettingsPath;
  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  // The settings the engines and the window were last built with.
  const GameState& AppliedState() const { return applied_; }

  // What applying the settings rebuilds.
  struct Rebuild {
    bool FirstRun;  // no engines yet
    bool Engines;   // game type, tournament or size changed: new engines, new game
    bool Window;    // the window changes size (first run, or to or from "Large")
  };
  // Reads the settings and stops the fall. Nothing is rebuilt yet: the
  // engines of the old settings still stand, for the window to clear their
  // places.
  Rebuild LoadSettings();
  // Builds the engines the rebuild asks for and passes the settings on to them.
  void PrepareEngines(const Rebuild& rebuild);
  // Once the engines stand on their boards: a new game after a rebuild,
  // else the well drawn again as it was.
  void StartOrRedraw(const Rebuild& rebuild);
  // The settings are in force: the fall starts at once.
  void FinishApply();

  // ---- the game ----
  GravokRoot* Well() const { return well_.get(); }
  GravokRoot* Preview() const { return preview_.get(); }
  // A game is in play (it may be paused).
  bool Running() const { return well_ && !well_->GameOver; }
  bool Paused() const { return paused_; }
  void TogglePause();
  void ToggleSound();
  void ToggleDropMode();
  void NewGame();

  // The replay of the game that ended last (over, or abandoned for a new
  // game or new engines), or null before the first. A game over's replay is
  // in place when Dialogs::OfferToSaveScore asks.
  const replay::Replay* FinishedReplay() const { return recorder_.Finished(); }

  // A dialog holds the game while it is open: the pause text does not ask
  // the player to click the window meanwhile.
  bool DialogOpen() const { return dialogOpen_; }
  class DialogScope {
   public:
    explicit DialogScope(GameSession& session) : session_(session) { session_.dialogOpen_ = true; }
    ~DialogScope() { session_.dialogOpen_ = false; }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

   private:
    GameSession& session_;
  };

  // ---- keys (the game's key numbers, see Keys.h) ----
  // Runs the key's action if it acts in the present state; true if it did.
  bool KeyDown(int virtualKey);
  // A key event: a drop key still held from the previous piece is ignored,
  // and only its real release frees it.
  void KeyPressed(int virtualKey);
  void KeyReleased(int virtualKey, bool autoRepeat);
  bool DropKeyLock() const { return dropKeyLock_; }
  bool DropInProgress() const { return dropInProgress_; }
  // Down, keypad 2: one row ("Cautious drop down") or all the way ("One
  // touch drop down"); Space, Enter, Execute: all the way, a row per 50 ms.
  void KeyboardDrop(int virtualKey);
  // Escape in training: the falling piece gives way to the next one.
  void ReplacePiece();
  // Waits the given milliseconds while handling events (the keyboard drop's
  // steps). Tests replace it.
  std::function<void(int ms)> ProcessMessagesFor;

  // ---- the fall ----
  session::Timer& FallTimer() { return fallTimer_; }
  const session::Timer& FallTimer() const { return fallTimer_; }
  void FallTick();
  // Sets the fall timer's interval for the speed, the lines and the shift;
  // -1 or +1 when the timer's fast or slow limit cut it, else 0.
  int FallInterval();
  // An active window, a game in play, not paused.
  bool FallCanStep() const;
  // Holds the fall timer while a tick could not step.
  void HoldFallUnlessItCanStep();

  // ---- what the window shows over the well ----
  // "PAUSED", "CLICK HERE TO CONTINUE" (an unfocused window, no dialog
  // open), or nothing.
  QString PauseText(bool focused) const;
  // A paused or unfocused tournament game hides its piece.
  bool HidesPiece(bool focused) const { return state_.Tournament && (paused_ || !focused); }

  // The well engine's events.
  void EngineEvent(GravokRoot& sender, EventCode code, std::int32_t argument);
  // The end of a game: the fall stops, then the player is told, or asked
  // whether to save the score.
  void GameOverFlow();

 private:
  void CreateEngines();
  void ShiftSpeed(int step, int refusedLimit);
  void PlaySound(const QString& file, bool interrupt);
  void NewPieceCame();
  void NewGameBegan();
  // A new game on the well engine, recorded from its start.
  void StartGame();
  // Calls of the well engine, recorded: a turn, a step sideways, a step down
  // of the kind op names (a fall, a drop's step, a new piece's step in).
  int Turn();
  int StepSideways(int dx);
  int StepDown(replay::Op op);

  struct KeyBinding;
  static const KeyBinding kKeyTable[];

  View& view_;
  Dialogs& dialogs_;
  const engine::Environment& environment_;
  EngineMaker makeEngine_;
  platform::HeldKeys& keys_;
  GameState state_;
  GameState applied_;
  replay::Recorder recorder_;  // before the well, whose clock records into it
  std::unique_ptr<GravokRoot> well_;
  std::unique_ptr<GravokRoot> preview_;
  session::Timer fallTimer_;
  bool paused_ = false;
  bool dialogOpen_ = false;
  bool dropKeyLock_ = false;
  bool dropInProgress_ = false;
};
