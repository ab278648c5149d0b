// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Boxes.h"
#include "platform/KeyState.h"

namespace platform {

// The executable's folder and a stand-in for the user's three base folders
// (userRoot/config, userRoot/data, userRoot/state).
struct GameFolders {
  QString ExeDir;
  QString UserRoot;
};

// Every point where the game's way to the system can be replaced: tests
// script time, keys, boxes, the browser and the folders; the keyboard
// monitor, the score window and the command-line tools put their own answers
// in. An empty member leaves that seam to the next override beneath, or to
// the system. (Every member has an initializer, so that a designated
// initializer may name only the seams it sets.)
struct Seams {
  std::function<std::uint32_t()> Ticks{};                    // TickCount()
  std::function<void(std::uint32_t ms)> Hold{};              // HoldFor(ms)
  std::function<bool(Key)> KeyState{};                       // IsKeyDown(key)
  std::function<void(std::chrono::milliseconds)> KeyWait{};  // WaitForKeys(time)
  BoxHook Boxes{};                                           // ShowMessage, AskYesNo
  std::function<bool(const QString& address)> Browser{};     // OpenWebAddress: whether a browser took it
  std::optional<GameFolders> Folders{};                      // the paths of Paths.h
};

// Puts seams in force for its own lifetime, over any made before it; what it
// leaves empty stays as it was. Overrides may end in any order: each seam is
// answered by the newest live override that sets it. Members may be set
// through -> at any time while no other thread asks for them.
//
// Tests hold one in their fixture, so that whatever a failing test set ends
// with it.
class ScopedSeams {
 public:
  ScopedSeams();
  explicit ScopedSeams(Seams seams);
  ~ScopedSeams();
  ScopedSeams(const ScopedSeams&) = delete;
  ScopedSeams& operator=(const ScopedSeams&) = delete;

  Seams* operator->() { return &seams_; }
  Seams& operator*() { return seams_; }

 private:
  Seams seams_;
};

namespace detail {
// Calls visit on every live override's seams, newest first, until it
// returns true; thread-safe against overrides beginning and ending.
void VisitSeams(const std::function<bool(const Seams&)>& visit);
}  // namespace detail

// A copy of the seam in force, or an empty one when no override sets it.
template <typename T>
T ActiveSeam(T Seams::*member) {
  T found{};
  detail::VisitSeams([&](const Seams& seams) {
    if (!(seams.*member)) return false;
    found = seams.*member;
    return true;
  });
  return found;
}

}  // namespace platform
