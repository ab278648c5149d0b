// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "replay/Replay.h"

// The text of a replay, as the README's "Replays" section describes it: a
// header of one setting per line, the line `play`, then one body line per
// step, with its time since the previous line, and the end. Readable with
// any pager; gzip makes it small (replay/Compression.h).
namespace replay {

// The text of the replay. A step's time must not be before the one before it.
QByteArray Write(const Replay& replay);

// How much a reader takes from outside.
struct ReadLimits {
  std::size_t MaxBytes = 8u << 20;  // the text (after inflating a gzip stream)
  std::size_t MaxSteps = 1000000;   // body lines
};

// Why bytes are not a replay: the line (counting from 1, every line counted;
// 0 for the bytes as a whole) and what is wrong there.
struct ReadError {
  std::uint32_t Line = 0;
  QString What;

  // "line 12: WHAT", or WHAT alone for line 0.
  QString Text() const;
};

// The replay the bytes hold (the text, or the text gzip-compressed), or why
// they hold none. Anything is accepted as input: the reader never reads past
// the limits, and every fault is an error, never a crash.
std::variant<Replay, ReadError> Read(QByteArrayView bytes, const ReadLimits& limits = {});

}  // namespace replay
