// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Boxes.h"

namespace platform {

// The executable's folder and a stand-in for the user's three base folders
// (userRoot/config, userRoot/data, userRoot/state).
struct GameFolders {
  QString ExeDir;
  QString UserRoot;
};

// The points where tests put their own answers in place of the system's:
// time, boxes, the browser and the folders. Only tests set them; what the
// game itself chooses (its keyboard, its score book, whom it tells) is
// handed to the code that needs it when that code is made. An empty member
// leaves that seam to the next override beneath, or to the system. (Every
// member has an initializer, so that a designated initializer may name only
// the seams it sets.)
struct Seams {
  std::function<std::uint32_t()> Ticks{};                 // TickCount()
  std::function<void(std::uint32_t ms)> Hold{};           // HoldFor(ms)
  BoxHook Boxes{};                                        // ShowMessage, AskYesNo
  std::function<bool(const QString& address)> Browser{};  // OpenWebAddress: whether a browser took it
  std::optional<GameFolders> Folders{};                   // the paths of Paths.h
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
