// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <cstddef>

#include "engine/GameTypes.h"
#include "replay/Format.h"
#include "replay/Words.h"

namespace replay {
namespace {

// Turns a replay into text by appending to one growing byte buffer. Write puts out the header,
// then the body's steps in order, then the end, and finally moves the buffer out. Step times
// become differences from the line before, so one running time passes through the whole body into
// the end line. The words come from the table in Words.h, which also decides whether a call's zero
// result is spelt out.
class Text {
 public:
  explicit Text(std::size_t steps) { bytes_.reserve(256 + static_cast<qsizetype>(steps) * 12); }

  Text& operator<<(std::string_view word) {
    bytes_.append(word.data(), static_cast<qsizetype>(word.size()));
    return *this;
  }
  Text& operator<<(char c) {
    bytes_.append(c);
    return *this;
  }
  // An int64 takes at most 20 characters with its sign, so the conversion always fits; it adds no
  // terminator, hence the explicit length.
  Text& operator<<(std::int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    bytes_.append(digits, static_cast<qsizetype>(end - digits));
    return *this;
  }
  // A number after a blank.
  Text& Arg(std::int64_t n) { return *this << ' ' << n; }

  QByteArray Take() { return std::move(bytes_); }

 private:
  QByteArray bytes_;
};

void WriteHeader(Text& out, const Header& h) {
  // Guards the table lookup below: a type outside the table gets no "#" line, but its number is
  // still written.
  const bool known = h.GameType >= 0 && h.GameType < static_cast<int>(engine::kGameTypes.size());
  // The braces select the number overload: a plain int or bool converts equally well to char,
  // which would make the call ambiguous.
  out << words::kMagic << ' ' << std::int64_t{h.Version} << '\n';
  if (known) {
    out << "# " << engine::kGameTypes[static_cast<std::size_t>(h.GameType)].Name << ", "
        << (h.Tournament ? "tournament" : "training") << '\n';
  }
  out << "type" << ' ' << std::int64_t{h.GameType} << '\n';
  out << "well" << ' ' << std::int64_t{h.Cols} << ' ' << std::int64_t{h.Rows} << '\n';
  out << "speed" << ' ' << std::int64_t{h.Speed} << '\n';
  out << "preview" << ' ' << std::int64_t{h.Preview} << '\n';
  out << "diagonal" << ' ' << std::int64_t{h.Diagonal} << '\n';
  out << "dropmode" << ' ' << (h.OneTouchDrop ? words::kOneTouch : words::kCautious) << '\n';
  out << "tournament" << ' ' << std::int64_t{h.Tournament} << '\n';
  if (h.Round) out << "round" << ' ' << std::int64_t{*h.Round} << '\n';
  out << "pieces clock" << ' ' << std::int64_t{h.ClockStart} << '\n';
  out << "random" << ' ' << std::int64_t{h.RandomState} << '\n';
  out << "zigzag" << ' ' << std::int64_t{h.ZigzagPhase} << '\n';
  out << words::kPlay << '\n';
}

// "+DT " before a line that comes DT milliseconds after the one before;
// nothing for a line of the same millisecond.
void WriteTime(Text& out, std::uint64_t time, std::uint64_t& previous) {
  // Steps at 0, 16, 16 and 40 ms get nothing, "+16 ", nothing and "+24 ".
  if (time > previous) out << '+' << static_cast<std::int64_t>(time - previous) << ' ';
  previous = time;
}

void WriteStep(Text& out, const Step& s) {
  const words::Spelling& spelling = words::Of(s.What);
  out << spelling.Word;
  switch (s.What) {
    case Op::Side:
    case Op::Rotate:
    case Op::Lines:
    case Op::Diagonal:
    case Op::Speed:
    case Op::Shift:
    case Op::Spawn:
    case Op::Down: out.Arg(s.A); break;
    case Op::Piece:
    case Op::Place: out.Arg(s.A).Arg(s.B); break;
    case Op::Set: out.Arg(s.A).Arg(s.B).Arg(s.C); break;
    case Op::Fill:
      out.Arg(s.A);
      // Columns come out in ascending order: A = 3 with B = 5 (bits 0 and 2) gives "fill 3 0 2".
      // The unsigned cast keeps bit 31 an ordinary column.
      for (int c = 0; c < 32; ++c)
        if ((static_cast<std::uint32_t>(s.B) >> c) & 1u) out.Arg(c);
      break;
    case Op::DropMode: out << ' ' << (s.A != 0 ? words::kOneTouch : words::kCautious); break;
    default: break;
  }
  // A refused Side with A = -1 reads "side -1 refused"; a zero result of Swap leaves no trace, its
  // ZeroWord being empty.
  if (s.Zero && !spelling.ZeroWord.empty()) out << ' ' << spelling.ZeroWord;
  out << '\n';
}

}  // namespace

QByteArray Write(const Replay& replay) {
  Text out(replay.Body.size());
  WriteHeader(out, replay.Start);
  std::uint64_t previous = 0;
  for (const Step& s : replay.Body) {
    WriteTime(out, s.Time, previous);
    WriteStep(out, s);
  }
  const End& end = replay.Finish;
  // Continues from the last step's time, or from 0 when the body is empty.
  WriteTime(out, end.Time, previous);
  if (end.Over)
    out << words::kOver << ' ' << std::int64_t{end.Score} << ' ' << std::int64_t{end.Lines} << '\n';
  else
    out << words::kAbandoned << '\n';
  return out.Take();
}

}  // namespace replay
