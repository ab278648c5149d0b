// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "replay/Replay.h"

// The body's words, shared by the writer and the reader.
namespace replay::words {

// How a body line of the op is spelt.
struct Spelling {
  Op What;
  std::string_view Word;
  // What a zero result of the call is written as, after the arguments;
  // empty where the result is not kept.
  std::string_view ZeroWord;
};

// The most frequent words of a game come first: the reader looks them up in
// this order.
inline constexpr std::array kSpellings{
    Spelling{Op::Drop, "drop", "landed"},   Spelling{Op::Fall, "fall", "landed"},
    Spelling{Op::Side, "side", "refused"},  Spelling{Op::Rotate, "rotate", "refused"},
    Spelling{Op::NewGame, "newgame", ""},   Spelling{Op::Step, "step", "landed"},
    Spelling{Op::Swap, "swap", ""},         Spelling{Op::Clock, "clock", ""},
    Spelling{Op::Piece, "piece", ""},       Spelling{Op::Lines, "lines", ""},
    Spelling{Op::Hold, "hold", ""},         Spelling{Op::Release, "release", ""},
    Spelling{Op::Dropped, "dropped", ""},   Spelling{Op::Apply, "apply", ""},
    Spelling{Op::Diagonal, "diagonal", ""}, Spelling{Op::Speed, "speed", ""},
    Spelling{Op::Shift, "shift", ""},       Spelling{Op::DropMode, "dropmode", ""},
    Spelling{Op::Spawn, "spawn", ""},       Spelling{Op::Down, "down", "landed"},
    Spelling{Op::Remove, "remove", ""},     Spelling{Op::Set, "set", ""},
    Spelling{Op::Fill, "fill", ""},         Spelling{Op::Place, "place", ""},
};

inline const Spelling& Of(Op op) {
  for (const Spelling& s : kSpellings)
    if (s.What == op) return s;
  return kSpellings.front();
}

inline constexpr std::string_view kMagic = "gravok-replay";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kOver = "over";
inline constexpr std::string_view kAbandoned = "abandoned";
inline constexpr std::string_view kCautious = "cautious";
inline constexpr std::string_view kOneTouch = "onetouch";

}  // namespace replay::words
