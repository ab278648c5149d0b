// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A replay's text: written and read back unchanged, read from outside with
// clear errors and within its limits, gzip-compressed; the game's identity.
#include <gtest/gtest.h>

#include <variant>

#include "replay/Compression.h"
#include "replay/Format.h"
#include "replay/Identity.h"

namespace {

using replay::Op;

// A short hexagonal training game's replay as the game writes it (times,
// a refused move, a landing with its clock reading and piece, a removal).
const char* const kSample =
    "gravok-replay 1\n"
    "# Hex gravok, training\n"
    "type 0\n"
    "well 9 31\n"
    "speed 3\n"
    "preview 1\n"
    "diagonal 0\n"
    "dropmode onetouch\n"
    "tournament 0\n"
    "round 7\n"
    "pieces clock 4294967000\n"
    "random 123456789\n"
    "zigzag -1\n"
    "play\n"
    "newgame\n"
    "clock\n"
    "clock\n"
    "piece 2 0\n"
    "+1 apply\n"
    "+250 side -1\n"
    "+90 side -1 refused\n"
    "+40 rotate 1\n"
    "+499 fall\n"
    "+120 hold\n"
    "+3000 release\n"
    "+380 drop\n"
    "drop\n"
    "+50 drop landed\n"
    "+200 lines 1\n"
    "+200 clock\n"
    "piece 0 4\n"
    "dropped\n"
    "+2 fall\n"
    "+7 diagonal 1\n"
    "speed 2\n"
    "shift -2\n"
    "dropmode cautious\n"
    "swap\n"
    "clock\n"
    "piece 4 1\n"
    "+33 abandoned\n";

// Reads text that is expected to be valid. A read error is added as a failure with its message,
// and an empty replay is returned so that the caller can go on to its own checks.
replay::Replay ReadOk(QByteArrayView bytes) {
  auto read = replay::Read(bytes);
  if (const auto* e = std::get_if<replay::ReadError>(&read)) {
    ADD_FAILURE() << e->Text().toStdString();
    return {};
  }
  return std::get<replay::Replay>(read);
}

TEST(Format, ASampleReadsAsWrittenAndWritesBackByteForByte) {
  const replay::Replay r = ReadOk(kSample);
  const replay::Header& h = r.Start;
  EXPECT_EQ(h.GameType, 0);
  EXPECT_EQ(h.Cols, 9);
  EXPECT_EQ(h.Rows, 31);
  EXPECT_EQ(h.Speed, 3);
  EXPECT_TRUE(h.Preview);
  EXPECT_FALSE(h.Diagonal);
  EXPECT_TRUE(h.OneTouchDrop);
  EXPECT_FALSE(h.Tournament);
  EXPECT_EQ(h.Round, 7);
  EXPECT_EQ(h.ClockStart, 4294967000u);
  EXPECT_EQ(h.RandomState, 123456789u);
  EXPECT_EQ(h.ZigzagPhase, -1);
  // One step for each line after `play`, from `newgame` at index 0 to `piece 4 1` at index 25. The
  // closing `abandoned` is no step; it goes into Finish.
  ASSERT_EQ(r.Body.size(), 26u);
  EXPECT_EQ(r.Body[6].What, Op::Side);
  EXPECT_EQ(r.Body[6].A, -1);
  EXPECT_TRUE(r.Body[6].Zero);
  // Times in the text are differences and times in memory count from the start: 1 + 250 + 90 =
  // 341.
  EXPECT_EQ(r.Body[6].Time, 341u);
  EXPECT_EQ(r.Body[6].Line, 21u);
  EXPECT_EQ(r.Body[13].What, Op::Drop);
  // `landed` after a drop and `refused` after a sideways move are the same flag: the call returned
  // 0.
  EXPECT_TRUE(r.Body[13].Zero);
  // The clock read 2^32 - 296 at the start; 4830 ms later it has wrapped.
  EXPECT_EQ(r.Body[15].What, Op::Clock);
  EXPECT_EQ(r.Body[15].Time, 4830u);
  // 4294967000 + 4830 = 4294971830, less 2^32 is 4534. The cast keeps the sum to 32 bits, as the
  // clock does.
  EXPECT_EQ(static_cast<std::uint32_t>(h.ClockStart + r.Body[15].Time), 4534u);
  EXPECT_FALSE(r.Finish.Over);
  // The end has a time of its own after the last step: 4839 + 33 = 4872 ms.
  EXPECT_EQ(r.Finish.Time, r.Body.back().Time + 33);
  EXPECT_EQ(replay::Write(r), QByteArray(kSample));
}

// The loose text adds three lines before `play`, so the Line of each step is 3 higher than in the
// sample. The replays must still compare equal, which means that Line takes no part in the
// comparison.
TEST(Format, CommentsBlankLinesTabsAndCarriageReturnsReadAlike) {
  // The line ends are changed first, so the searches for `play` below have to include the carriage
  // return. Both sideways moves get a tab before and inside them and spaces after, also the one
  // followed by `refused`.
  QByteArray loose = QByteArray(kSample).replace("\n", "\r\n").replace("side -1", "\tside\t-1  ");
  loose.replace("play\r\n", "\r\n# the game\r\n  \r\nplay\r\n");
  // Blank lines and comments may follow the end of the game; a step there is an error, as the next
  // test shows.
  loose.append("\r\n# that was all\r\n");
  EXPECT_EQ(ReadOk(loose), ReadOk(kSample));
}

// Each case damages the sample in one place and expects the exact line and message, so rewording a
// message in the reader means changing it here too.
TEST(Format, FaultsAreErrorsNamingTheirLine) {
  const QByteArray sample(kSample);
  struct Case {
    QByteArray text;
    std::uint32_t line;
    const char* what;
  };
  // Replaces every match in a fresh copy of the sample, so `from` should be a text that occurs
  // there once. The expected line numbers hold because most replacements keep the number of lines.
  const auto swap = [&](const char* from, const char* to) { return QByteArray(sample).replace(from, to); };
  // clang-format off
  const Case cases[] = {
      {"hello", 1, "not a replay: it must begin with 'gravok-replay 1'"},
      {swap("gravok-replay 1", "gravok-replay 2"), 1, "version 2 is not known (this game reads version 1)"},
      {swap("type 0", "type 4"), 3, "game type 4 is out of range 0..3"},
      {swap("type 0", "type zero"), 3, "game type 'zero' is not a whole number"},
      {swap("well 9 31", "well 9 30"), 4, "a well of 9 x 30 is not one of the hexagonal grid"},
      {swap("well 9 31", "well 9"), 4, "missing argument to 'well'"},
      {swap("speed 3", "speed 3 fast"), 5, "extra argument 'fast' to 'speed'"},
      {swap("dropmode onetouch", "dropmode fast"), 8, "drop mode 'fast' is neither cautious nor onetouch"},
      {swap("round 7", "speed 3"), 10, "'speed' is given twice"},
      {swap("round 7", "colour red"), 10, "unknown setting 'colour'"},
      {swap("pieces clock 4294967000", "pieces seed 42"), 11, "pieces from 'seed' are not known to this version (only from the clock)"},
      {swap("zigzag -1\n", ""), 13, "the header lacks 'zigzag'"},
      {swap("zigzag -1", "zigzag 2"), 13, "zigzag phase 2 is out of range -1..1"},
      {swap("+250 side -1", "+250 jump"), 20, "unknown step 'jump'"},
      {swap("+250 side -1", "+250 side"), 20, "missing argument to 'side'"},
      {swap("+250 side -1", "+2x5 side -1"), 20, "time '+2x5' is not a whole number"},
      {swap("+250 side -1", "+4294967296 side -1"), 20, "time +4294967296 is out of range 0..4294967295"},
      {swap("+250 side -1", "+250"), 20, "a time without a step"},
      {swap("+499 fall", "+499 fall refused"), 23, "extra argument 'refused' to 'fall'"},
      {swap("piece 0 4", "piece 0 25"), 31, "NEXT 25 is out of range 0..24"},
      {swap("+33 abandoned\n", ""), 40, "the replay ends without 'over' or 'abandoned': it was cut short"},
      {sample + "side 1\n", 42, "'side' after the end of the game"},
      {swap("+33 abandoned", "+33 over 12"), 41, "missing argument to 'over'"},
      {sample.left(sample.indexOf("play\n")), 13, "the replay ends in its header, before 'play'"},
      {swap("+250 side -1", QByteArray("+250 side -1 ").append(QByteArray(300, 'x'))), 20, "the line is too long"},
      {swap("swap", "set 9 0 1"), 38, "C 9 is out of range 0..8"},
      {swap("swap", "set 1 0 1"), 38, "C and R differ in parity: not a cell of the hexagonal grid"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = replay::Read(c.text);
    // Fatal, because std::get below would throw if the damaged text had been read as a replay.
    ASSERT_TRUE(std::holds_alternative<replay::ReadError>(read));
    const replay::ReadError& e = std::get<replay::ReadError>(read);
    EXPECT_EQ(e.Line, c.line);
    EXPECT_EQ(e.What.toStdString(), c.what);
    // Text() is the message as a player sees it, with the line number put in front of What.
    EXPECT_EQ(e.Text().toStdString(), "line " + std::to_string(c.line) + ": " + c.what);
  }
}

TEST(Format, TheReaderTakesNoMoreThanItsLimits) {
  const QByteArray sample(kSample);
  const std::size_t size = static_cast<std::size_t>(sample.size());
  // Both limits are inclusive: a text of exactly MaxBytes with exactly MaxSteps steps is still
  // read.
  EXPECT_TRUE(
      std::holds_alternative<replay::Replay>(replay::Read(sample, {.MaxBytes = size, .MaxSteps = 26})));
  const auto big = replay::Read(sample, {.MaxBytes = size - 1, .MaxSteps = 26});
  // The size concerns the text as a whole, so this error names no line.
  EXPECT_EQ(std::get<replay::ReadError>(big).Text().toStdString(),
            "the replay is larger than " + std::to_string(size - 1) + " bytes");
  const auto steps = replay::Read(sample, {.MaxBytes = size, .MaxSteps = 25});
  EXPECT_EQ(std::get<replay::ReadError>(steps).Text(),
            QStringLiteral("line 40: the replay has more than 25 steps"));
}

// Decompress answers nothing at all for a stream it refuses, never the part it managed to inflate.
TEST(Compression, GzipRoundTripsAndARefusedStreamIsNeverInflatedPastItsCap) {
  const QByteArray sample(kSample);
  const QByteArray gz = replay::Compress(sample);
  EXPECT_TRUE(replay::IsCompressed(gz));
  EXPECT_FALSE(replay::IsCompressed(sample));
  EXPECT_LT(gz.size(), sample.size());
  EXPECT_EQ(replay::Decompress(gz, 1u << 20), sample);
  // Read recognises compressed bytes by itself; callers need not decompress first.
  EXPECT_EQ(ReadOk(gz), ReadOk(sample));

  // 16 MiB of one letter in some 16 KiB: refused at the cap, however small.
  const QByteArray bomb = replay::Compress(QByteArray(16 << 20, 'a'));
  // 32 << 10 is 32768 bytes, so the compressed size gives no hint of the 16 MiB inside; only the
  // cap of 1 MiB given to Decompress stops it.
  EXPECT_LT(bomb.size(), 32 << 10);
  EXPECT_EQ(replay::Decompress(bomb, 1u << 20), std::nullopt);
  EXPECT_TRUE(std::holds_alternative<replay::ReadError>(replay::Read(bomb)));

  // A gzip stream ends in a checksum and the data's length, four bytes each. Cutting four bytes
  // takes only the length, so the data is whole and the stream still has to be refused.
  EXPECT_EQ(replay::Decompress(gz.left(gz.size() - 4), 1u << 20), std::nullopt) << "cut short";
  EXPECT_EQ(replay::Decompress(gz + "x", 1u << 20), std::nullopt) << "followed by more";
  QByteArray flipped = gz;
  // Turns over a single bit in the middle of the stream.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x20);
  EXPECT_EQ(replay::Decompress(flipped, 1u << 20), std::nullopt) << "damaged";
}

// What the identity takes in, and what it leaves out.
TEST(Identity, CoversWhatDecidesTheGameAndNothingElse) {
  // The cases below change steps by index, so they depend on the order of the sample's lines:
  // Body[5] is the accepted sideways move, Body[6] the refused one and Body[7] the rotation.
  replay::Replay base = ReadOk(kSample);
  // Far from the clock's wrap: 2^32 is no multiple of 32000, so across it
  // the same milliseconds give other seeds.
  base.Start.ClockStart = 5000000;
  const QByteArray identity = replay::Identity(base);
  EXPECT_EQ(identity.size(), 64);
  struct Case {
    const char* what;
    void (*change)(replay::Replay&);
    // Whether the identity must stay the same after the change.
    bool same;
  };
  // clang-format off
  const Case cases[] = {
      {"another round",              [](replay::Replay& r) { r.Start.Round = 8; }, true},
      {"no round",                   [](replay::Replay& r) { r.Start.Round.reset(); }, true},
      {"the clock 32 s on",          [](replay::Replay& r) { r.Start.ClockStart += 32000; }, true},
      {"the clock 1 ms on",          [](replay::Replay& r) { r.Start.ClockStart += 1; }, false},
      {"the random state, unused",   [](replay::Replay& r) { r.Start.RandomState += 1; }, true},
      {"the zigzag phase, used",     [](replay::Replay& r) { r.Start.ZigzagPhase = 1; }, false},
      {"a step a millisecond later", [](replay::Replay& r) { r.Body[7].Time += 1; }, false},
      {"a move the other way",       [](replay::Replay& r) { r.Body[5].A = 1; }, false},
      {"a result",                   [](replay::Replay& r) { r.Body[6].Zero = false; }, false},
      {"another end",                [](replay::Replay& r) { r.Finish.Over = true; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that changes do not add up.
    replay::Replay changed = base;
    c.change(changed);
    // Checks both ways: a change that matters must give another identity, and one that does not
    // must leave it alone.
    EXPECT_EQ(replay::Identity(changed) == identity, c.same);
  }
  // The random state counts where the speed draws from it; the zigzag phase
  // where sideways steps zigzag.
  replay::Replay random = base;
  // The sample only uses speeds 3 and 2, where the random state went unnoticed above. Both replays
  // compared here have speed 5, so the state is their one difference.
  random.Start.Speed = 5;
  replay::Replay other = random;
  other.Start.RandomState += 1;
  EXPECT_NE(replay::Identity(random), replay::Identity(other));
  replay::Replay diagonal = base;
  diagonal.Start.Diagonal = true;
  // Steps count from 0 after `play`, which makes this one index 19. With the setting on from the
  // start, the step would switch on what is on already.
  diagonal.Body.erase(diagonal.Body.begin() + 19);  // the later `diagonal 1`
  replay::Replay phase = diagonal;
  phase.Start.ZigzagPhase = 0;
  // Diagonal steps are on for the whole game here, so phases -1 and 0 lead to the same game; in
  // the sample, which starts with them off, the phase counted.
  EXPECT_EQ(replay::Identity(diagonal), replay::Identity(phase));
}

}  // namespace
