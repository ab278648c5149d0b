// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace session {

// What a player can do to the falling piece and the game, whatever key or
// pad button asks for it: the tables of bindings map keys and pad controls
// to these, and the game acts on them.
enum class Action {
  MoveLeft,
  MoveRight,
  Turn,           // one step in the grid's turning direction
  TurnOtherWay,   // one step back
  DropOneRow,     // as the Down arrow: a row, or all the way with "One touch drop down"
  DropAllTheWay,  // as Space
  Pause,
  SwapPiece,  // training: the falling piece gives way to the next one
};

}  // namespace session
