// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "window/geometry/Layout.h"

class QWidget;
class TImageButton;

// The window's picture buttons and the keys that press them: the honeycomb
// of menu buttons at the left (new game, options, scores, sound, pause, drop
// mode), the row of game-type buttons along the top and the window buttons
// at the top right (help, minimise, close). The buttons are the window's
// children; what their commands do is the window's.
class MenuButtons {
 public:
  enum class Command { NewGame, Options, Scores, Sound, Pause, DropMode, Help, Minimise, Close };
  // The menu and game-type buttons' clicks.
  using ClickHandler = std::function<void(TImageButton& sender)>;
  // The window buttons' clicks.
  using CommandHandler = std::function<void(Command command)>;

  // Takes the buttons' pictures and makes the window buttons; the menu and
  // game-type buttons are made by the first layout. The window must outlive
  // the buttons.
  MenuButtons(QWidget& window, ClickHandler menuClick, const CommandHandler& windowCommand);
  MenuButtons(const MenuButtons&) = delete;
  MenuButtons& operator=(const MenuButtons&) = delete;

  // ---- placing (every new layout) ----
  QSize WindowButtonSize() const;
  void PlaceWindowButtons(const WindowLayout& layout);
  // Makes the menu buttons on its first call; places them around the anchor
  // on every call, each with the hexagon of its tile as its hit area.
  void CreateMenuButtons(QPoint anchor);
  // Makes the game-type buttons on its first call; places them in a row
  // level with the window buttons on every call.
  void CreateTypeButtons(const WindowLayout& layout);

  // ---- what they show ----
  // The toggle buttons are pressed while the game is paused, while sound is
  // on and while the drop is cautious.
  struct Pressed {
    bool Paused = false;
    bool SoundOn = false;
    bool CautiousDrop = false;
  };
  void SyncMenuButtons(const Pressed& pressed);
  // The current game type's button is pressed, the others are up.
  void SyncTypeButtons(int gameType);

  // ---- what a button is ----
  // The command of a menu or window button; none for a game-type button.
  std::optional<Command> CommandOf(const TImageButton& button) const;
  // The game type of a game-type button; none for any other.
  std::optional<int> GameTypeOf(const TImageButton& button) const;
  // The button of a command (null for a menu button before the first
  // layout).
  TImageButton* Button(Command command) const;
  const std::vector<TImageButton*>& TypeButtons() const { return typeButtons_; }

  // The button a key (Qt's key code) presses, or null. The pause keys press
  // the pause button only while a game is in play.
  TImageButton* ButtonForKey(int key, bool gameInPlay) const;

 private:
  struct MenuButtonRow;
  struct TypeButtonRow;
  struct WindowButtonRow;
  static const std::array<MenuButtonRow, 6> kMenuButtons;
  static const std::array<TypeButtonRow, 4> kTypeButtons;
  static const std::array<WindowButtonRow, 3> kWindowButtons;
  // The hexagon of a menu tile, in the button's own coordinates.
  static const std::array<QPoint, 6> kMenuHitHexagon;

  QWidget& window_;
  ClickHandler menuClick_;
  TImageButton* btNew_ = nullptr;
  TImageButton* btOption_ = nullptr;
  TImageButton* btScore_ = nullptr;
  TImageButton* btSound_ = nullptr;
  TImageButton* btPause_ = nullptr;
  TImageButton* btDrop_ = nullptr;
  TImageButton* btHelp_ = nullptr;
  TImageButton* btHide_ = nullptr;
  TImageButton* btClose_ = nullptr;
  std::vector<TImageButton*> typeButtons_;  // in row order
  // The strips of the menu and game-type buttons, in table order, until the
  // buttons take them.
  std::array<QImage, 6> menuStrips_;
  std::array<QImage, 4> typeStrips_;
};
