// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "replay/verify/FallCheck.h"

// The cup's check of a published result: its replay re-played with the
// game's own engine. Thread-safe: any number of verifications may run at
// once, each on its own thread.
namespace replay::verify {

// What the result claims, to be compared with what the replay proves.
struct Claim {
  int GameType = 0;
  std::int32_t Score = 0;
};

// What a verification may cost.
struct Limits {
  std::size_t MaxBytes = 4u << 20;  // the replay's text (inflated)
  std::size_t MaxSteps = 500000;    // body lines re-played: the CPU it may take
  FallTolerance Fall{};
};

struct Verdict {
  bool Verified = false;
  // Why not, in plain words for the result's page ("The replay ends with a
  // score of 512, not 32767."); empty when verified.
  QString Reason;
  // The played game's identity (replay/Identity.h), whenever the bytes are
  // a replay: one result per game, however often it is sent.
  QByteArray Identity;
  std::int32_t Score = 0;  // as re-played
  std::int32_t Lines = 0;
  int Pieces = 0;
  std::uint64_t DurationMs = 0;
};

// Verified only if the bytes are a replay (text or gzip) within the limits,
// of a tournament game as the cup plays it (Standard glass, tournament
// speed, no preview, diagonal moves as the grid has them, no training's
// swap), of the claimed game type, ending in game over with the claimed
// score; and if re-playing it with the engine gives every recorded result,
// piece and removal, ends with that score, and keeps the fall timer of
// tournament speed (CheckFallTiming).
Verdict Verify(QByteArrayView bytes, const Claim& claim, const Limits& limits = {});

}  // namespace replay::verify
