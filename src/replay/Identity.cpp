// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/Identity.h"

#include <QCryptographicHash>
#include <algorithm>

#include "engine/GameTypes.h"

namespace replay {
namespace {

constexpr int kRandomSpeed = 5;
constexpr std::uint32_t kSeedModulus = 32000;  // engine::Environment::Seed

// The digest's input: every field in a fixed order, each number as a
// variable-length word (seven bits a byte, the sign folded into the lowest
// bit), so that no two games give the same input and a long game's input
// stays small: the hash is the costliest part of naming a game.
class Digest {
 public:
  explicit Digest(std::size_t fields) { input_.reserve(static_cast<qsizetype>(fields) * 2); }
  void Add(std::int64_t value) {
    auto bits = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (bits >= 0x80) {
      input_.append(static_cast<char>((bits & 0x7F) | 0x80));
      bits >>= 7;
    }
    input_.append(static_cast<char>(bits));
  }
  QByteArray Hex() const { return QCryptographicHash::hash(input_, QCryptographicHash::Sha256).toHex(); }

 private:
  QByteArray input_;
};

bool DependsOnRandomState(const Replay& r) {
  if (r.Start.Speed == kRandomSpeed) return true;
  return std::any_of(r.Body.begin(), r.Body.end(),
                     [](const Step& s) { return s.What == Op::Speed && s.A == kRandomSpeed; });
}

bool DependsOnZigzag(const Replay& r) {
  const int type = r.Start.GameType;
  if (type < 0 || type >= static_cast<int>(engine::kGameTypes.size()) ||
      engine::kGameTypes[static_cast<std::size_t>(type)].Grid != engine::CellShape::Hexagonal)
    return false;
  if (!r.Start.Diagonal) return true;
  return std::any_of(r.Body.begin(), r.Body.end(),
                     [](const Step& s) { return s.What == Op::Diagonal && s.A == 0; });
}

}  // namespace

QByteArray Identity(const Replay& replay) {
  const Header& h = replay.Start;
  Digest d(16 + replay.Body.size() * 6);
  d.Add(h.GameType);
  d.Add(h.Cols);
  d.Add(h.Rows);
  d.Add(h.Speed);
  d.Add(h.Preview);
  d.Add(h.Diagonal);
  d.Add(h.OneTouchDrop);
  d.Add(h.Tournament);
  d.Add(static_cast<std::int64_t>(h.Pieces));
  d.Add(DependsOnRandomState(replay) ? std::int64_t{h.RandomState} : -1);
  d.Add(DependsOnZigzag(replay) ? h.ZigzagPhase : -2);
  d.Add(static_cast<std::int64_t>(replay.Body.size()));
  std::uint64_t previous = 0;
  for (const Step& s : replay.Body) {
    d.Add(static_cast<std::int64_t>(s.What) * 2 + (s.Zero ? 1 : 0));
    d.Add(static_cast<std::int64_t>(s.Time - previous));  // the times as the text gives them
    previous = s.Time;
    if (s.What == Op::Clock) {
      d.Add(static_cast<std::uint32_t>(h.ClockStart + s.Time) % kSeedModulus);
      continue;
    }
    d.Add(s.A);
    d.Add(s.B);
    d.Add(s.C);
  }
  const End& e = replay.Finish;
  d.Add(e.Over);
  d.Add(e.Score);
  d.Add(e.Lines);
  d.Add(static_cast<std::int64_t>(e.Time));
  return d.Hex();
}

}  // namespace replay
