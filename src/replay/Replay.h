// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A replay: everything that re-plays one game exactly with the engine. The
// header says which game was played and how the rules stood at its start;
// the body lists, in order, every call the session made on the well engine,
// what the engine did meanwhile that the game depends on (its clock
// readings, the pieces it dealt, the lines it removed) and what the session
// did around the calls (the fall held and released, a keyboard drop's end,
// settings applied); the end says how the game ended. Its text form is
// replay/Format.h's.
namespace replay {

// The version this code writes and reads.
inline constexpr int kFormatVersion = 1;

// What one line of the body records. The comment gives the line's words.
enum class Op : std::uint8_t {
  // The session's calls of the well engine.
  NewGame,  // newgame
  Side,     // side DX: MoveSideways(DX)
  Rotate,   // rotate N: Rotate(N)
  Fall,     // fall: MoveDown(1) of the fall timer
  Drop,     // drop: MoveDown(1), one step of a keyboard drop
  Step,     // step: MoveDown(1) of a new piece stepping in by itself ("Full manual"), made while the call
            // that spawned it reports the piece, so right after that call's `piece` line
  Swap,     // swap: the falling piece gives way to the next one (training's Escape): SpawnPiece(NextKind)
  // What the engine did inside the call before.
  Clock,  // clock: the engine read the clock; it read ClockStart + Time (mod 2^32)
  Piece,  // piece K N: a piece of kind K appeared (A), N is the next kind (B)
  Lines,  // lines N: the landing removed N lines (A)
  // The session around the calls.
  Hold,      // hold: the fall timer stops (pause, the window inactive, a dialog)
  Release,   // release: it goes on with the rest of its period
  Dropped,   // dropped: a keyboard drop is over; the fall counts afresh, at once if the piece landed
  Apply,     // apply: the settings were applied; the fall counts afresh from 1 ms
  Diagonal,  // diagonal 0|1: the engine's Diagonal from now on (A)
  Speed,     // speed M: the speed mode from now on (A)
  Shift,     // shift S: the player's speed shift from now on (A)
  DropMode,  // dropmode cautious|onetouch: the drop mode from now on (A: 1 for one touch)
  // The headless driver's calls and edits, for test scripts; a game has none.
  Spawn,   // spawn K: SpawnPiece(K)
  Down,    // down N: MoveDown(N)
  Remove,  // remove: RemoveLines()
  Set,     // set C R V: cell (C, R) := V
  Fill,    // fill R [C ...]: row R filled but for the columns listed (B: their bit mask)
  Place,   // place X Y: the piece's reference cell moved to (X, Y)
};

struct Step {
  std::uint64_t Time = 0;  // milliseconds since the game's start
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;
  std::uint32_t Line = 0;  // the line of the text it was read from; 0 when it was recorded
  Op What = Op::NewGame;
  // An engine call that returned 0: a move or turn the engine refused, or a
  // step down that landed the piece (or found the game over).
  bool Zero = false;

  bool operator==(const Step& other) const {
    return Time == other.Time && A == other.A && B == other.B && C == other.C && What == other.What &&
           Zero == other.Zero;
  }
};

// Where the game's pieces come from.
enum class PieceSource : std::uint8_t {
  Clock,  // drawn from the clock's readings at each spawn, as the game deals them
  // A seed of the cup's ("pieces seed S") is kept for a later version.
};

struct Header {
  int Version = kFormatVersion;
  int GameType = 0;  // 0 "Hex gravok" .. 3 "Classic quinzo"
  int Cols = 0;
  int Rows = 0;   // hexagonal: in half cells
  int Speed = 0;  // 0 "Full manual" .. 6 "Tournament"
  bool Preview = false;
  bool Diagonal = false;
  bool OneTouchDrop = false;
  bool Tournament = false;
  std::optional<std::int32_t> Round{};  // the cup's round the game was played in, when known (> 0)
  PieceSource Pieces = PieceSource::Clock;
  std::uint32_t ClockStart = 0;  // the clock's reading at time 0
  // The rules' state that outlives one engine, at the game's start
  // (engine::RulesState).
  std::uint32_t RandomState = 0;
  int ZigzagPhase = 1;  // -1, 0 or +1

  bool operator==(const Header&) const = default;
};

struct End {
  bool Over = true;  // false: the game was abandoned (a new game, new engines, the window closed)
  std::int32_t Score = 0;
  std::int32_t Lines = 0;
  std::uint64_t Time = 0;
  std::uint32_t Line = 0;

  bool operator==(const End& other) const {
    return Over == other.Over && Score == other.Score && Lines == other.Lines && Time == other.Time;
  }
};

struct Replay {
  Header Start;
  std::vector<Step> Body;
  End Finish;

  bool operator==(const Replay&) const = default;
};

// Whether the op is one of the session's calls of the engine (or the
// driver's), whose result a step keeps.
constexpr bool IsCall(Op op) {
  switch (op) {
    case Op::NewGame:
    case Op::Side:
    case Op::Rotate:
    case Op::Fall:
    case Op::Drop:
    case Op::Step:
    case Op::Swap:
    case Op::Spawn:
    case Op::Down:
    case Op::Remove: return true;
    default: return false;
  }
}

// Whether the call moves the piece down, so that its zero result means it
// landed.
constexpr bool IsStepDown(Op op) {
  return op == Op::Fall || op == Op::Drop || op == Op::Step || op == Op::Down;
}

}  // namespace replay
