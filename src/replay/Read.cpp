// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/GameTypes.h"
#include "replay/Compression.h"
#include "replay/Format.h"
#include "replay/Words.h"

namespace replay {

// Turns the text of a replay, plain or gzip-compressed, into a Replay or into a ReadError with the
// faulty line. Read inflates where needed and runs a Reader, which takes the header, the body and
// the tail in that order, since the body's checks need the well and grid that the header fixed.
// These stages pull lines through NextLine, which refills one shared Words object with views into
// the text, so the text must outlive the Reader and a line's words are gone once the next is read.
// Faults are thrown as Failure from any depth and caught in Run, which adds the current line
// number.
QString ReadError::Text() const {
  return Line == 0 ? What : QStringLiteral("line %1: %2").arg(Line).arg(What);
}

namespace {

// A line longer than any the writer makes (a fill of 25 columns is 80
// characters) is not worth reading.
constexpr std::size_t kMaxLineLength = 256;
// The longest fill still fits: a time, the step's word, a row and 25 columns are 28 words.
constexpr std::size_t kMaxWords = 32;
// The bounds are 64-bit signed, so a parsed value of either sign compares with them without
// conversion.
constexpr std::int64_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kMaxI32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMoveLimit = 1000;  // the driver's range of move arguments

struct Failure {
  QString What;
};

// Input may hold any bytes; fromUtf8 puts replacement characters for invalid ones, so the message
// stays valid text.
QString Quoted(std::string_view word) {
  return QLatin1Char('\'') + QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())) +
         QLatin1Char('\'');
}

// The words of one line, split at blanks. A line of blanks only, or whose
// first word starts with '#', has none.
class Words {
 public:
  void Split(std::string_view line) {
    count_ = 0;
    // Lines are cut at '\n' only, so a file with CRLF line ends would otherwise keep '\r' in its
    // last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      // Blanks at the end of a line leave an empty word here; skipping it keeps every stored word
      // non-empty, which the calls of front() rely on.
      if (i == start) continue;
      if (count_ == kMaxWords) throw Failure{QStringLiteral("too many words")};
      words_[count_++] = line.substr(start, i - start);
    }
    // Only the first word is looked at: a '#' further along the line belongs to an ordinary word.
    if (count_ > 0 && words_[0].front() == '#') count_ = 0;
  }

  std::size_t Count() const { return count_; }
  std::string_view operator[](std::size_t i) const { return words_[i]; }

 private:
  std::array<std::string_view, kMaxWords> words_{};
  std::size_t count_ = 0;
};

// A decimal integer with an optional sign, within lo..hi.
std::int64_t Integer(std::string_view word, std::int64_t lo, std::int64_t hi, const char* name) {
  const std::string_view original = word;
  bool negative = false;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  // A sign alone leaves nothing here and is refused as not a number.
  bool digits = !word.empty();
  std::int64_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    // Growth stops once the value passes ten times kMaxU32, so it cannot overflow however many
    // digits follow. With 99999999999999 it stops at 99999999999, still above every range used
    // here, and the range check refuses it.
    if (value <= kMaxU32 * 10) value = value * 10 + (c - '0');  // beyond the largest range: stays too large
  }
  if (!digits)
    throw Failure{QStringLiteral("%1 %2 is not a whole number").arg(QLatin1String(name), Quoted(original))};
  if (negative) value = -value;
  if (value < lo || value > hi)
    throw Failure{QStringLiteral("%1 %2 is out of range %3..%4")
                      .arg(QLatin1String(name),
                           QString::fromUtf8(original.data(), static_cast<qsizetype>(original.size())))
                      .arg(lo)
                      .arg(hi)};
  return value;
}

// The range given must lie within 32 bits; the cast then loses nothing.
std::int32_t Int32(std::string_view word, std::int64_t lo, std::int64_t hi, const char* name) {
  return static_cast<std::int32_t>(Integer(word, lo, hi, name));
}

// How many words a step takes after its own (a fill: as many as it has,
// at least its row).
std::size_t ArgumentCount(Op op, std::size_t given) {
  // A fill returns the count it was given, so any number of columns passes, but 0 becomes 1 and a
  // fill without its row is reported as lacking an argument.
  switch (op) {
    case Op::Set: return 3;
    case Op::Piece:
    case Op::Place: return 2;
    case Op::Fill: return std::max<std::size_t>(given, 1);
    case Op::Side:
    case Op::Rotate:
    case Op::Spawn:
    case Op::Down:
    case Op::Lines:
    case Op::Diagonal:
    case Op::Speed:
    case Op::Shift:
    case Op::DropMode: return 1;
    default: return 0;
  }
}

// Made for a single Run, which moves the finished replay out.
class Reader {
 public:
  Reader(std::string_view text, const ReadLimits& limits) : text_(text), limits_(limits) {}

  std::variant<Replay, ReadError> Run() {
    // About a step a line: room for all of them at once.
    const auto lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
    // The cap keeps a text of mere line ends from reserving room for more steps than may be read.
    replay_.Body.reserve(std::min(lines, limits_.MaxSteps));
    try {
      ReadHeader();
      ReadBody();
      ReadTail();
    } catch (const Failure& f) {
      // When the text ends too early, line_ is still its last line. For an empty text it is 0, so
      // the message carries no line number.
      return ReadError{line_, f.What};
    }
    return std::move(replay_);
  }

 private:
  // The next line with words; false at the end of the text.
  bool NextLine() {
    while (position_ < text_.size()) {
      const std::size_t end = text_.find('\n', position_);
      const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
      const std::string_view line = text_.substr(position_, stop - position_);
      // A last line without '\n' is read like the others, and a '\n' at the very end adds no empty
      // line.
      position_ = end == std::string_view::npos ? text_.size() : end + 1;
      // Counted before the checks, so that a fault in this line is reported with its own number;
      // blank and comment lines count too.
      ++line_;
      if (line.size() > kMaxLineLength) throw Failure{QStringLiteral("the line is too long")};
      words_.Split(line);
      if (words_.Count() > 0) return true;
    }
    return false;
  }

  // first is the index of the first argument, and the word before it is the one named in messages.
  // For "+50 over 1200 8" ReadEnd passes 2, and 4 - 2 leaves two arguments. The line must have at
  // least first words, or the unsigned subtraction wraps.
  void Expect(std::size_t arguments, std::size_t first = 1) const {
    const std::size_t given = words_.Count() - first;
    if (given < arguments)
      throw Failure{QStringLiteral("missing argument to %1").arg(Quoted(words_[first - 1]))};
    if (given > arguments)
      throw Failure{QStringLiteral("extra argument %1 to %2")
                        .arg(Quoted(words_[first + arguments]), Quoted(words_[first - 1]))};
  }

  bool Flag(std::size_t i, const char* name) const { return Integer(words_[i], 0, 1, name) == 1; }

  bool DropMode(std::size_t i) const {
    if (words_[i] == words::kOneTouch) return true;
    if (words_[i] == words::kCautious) return false;
    throw Failure{QStringLiteral("drop mode %1 is neither cautious nor onetouch").arg(Quoted(words_[i]))};
  }

  // ---- header ----

  // The header's settings; every one but the round is required.
  enum Key {
    Type,
    Well,
    Speed,
    Preview,
    Diagonal,
    DropModeKey,
    Tournament,
    Round,
    Pieces,
    Random,
    Zigzag,
    KeyCount
  };
  // Key values index this array, so the order here must match the enum's.
  static constexpr std::array<std::string_view, KeyCount> kKeys{
      "type",       "well",  "speed",  "preview", "diagonal", "dropmode",
      "tournament", "round", "pieces", "random",  "zigzag"};

  void ReadHeader() {
    if (!NextLine() || words_[0] != words::kMagic)
      throw Failure{
          QStringLiteral("not a replay: it must begin with 'gravok-replay %1'").arg(kFormatVersion)};
    Expect(1);
    const std::int64_t version = Integer(words_[1], 0, kMaxI32, "version");
    if (version != kFormatVersion)
      throw Failure{QStringLiteral("version %1 is not known (this game reads version %2)")
                        .arg(version)
                        .arg(kFormatVersion)};
    replay_.Start.Version = kFormatVersion;
    // Settings may come in any order; this catches both a repeated and a lacking one.
    std::array<bool, KeyCount> seen{};
    for (;;) {
      if (!NextLine()) throw Failure{QStringLiteral("the replay ends in its header, before 'play'")};
      if (words_[0] == words::kPlay) {
        Expect(0);
        break;
      }
      std::size_t key = 0;
      while (key < KeyCount && kKeys[key] != words_[0]) ++key;
      if (key == KeyCount) throw Failure{QStringLiteral("unknown setting %1").arg(Quoted(words_[0]))};
      if (seen[key]) throw Failure{QStringLiteral("%1 is given twice").arg(Quoted(words_[0]))};
      seen[key] = true;
      ReadSetting(static_cast<Key>(key), replay_.Start);
    }
    for (std::size_t key = 0; key < KeyCount; ++key)
      if (!seen[key] && key != Round)
        throw Failure{QStringLiteral("the header lacks %1").arg(Quoted(kKeys[key]))};
    // Waits until the whole header is read, because the well's limits depend on the game type,
    // which may come after it.
    CheckWell();
  }

  void ReadSetting(Key key, Header& h) {
    switch (key) {
      case Type:
        Expect(1);
        h.GameType =
            Int32(words_[1], 0, static_cast<std::int64_t>(engine::kGameTypes.size()) - 1, "game type");
        break;
      case Well:
        // The well is checked only after 'play'; its line is kept so that the error can point back
        // to it.
        wellLine_ = line_;
        Expect(2);
        // Only the lower bounds are checked here; CheckWell applies the upper ones.
        h.Cols = Int32(words_[1], 1, kMaxI32, "COLS");
        h.Rows = Int32(words_[2], 1, kMaxI32, "ROWS");
        break;
      case Speed:
        Expect(1);
        h.Speed = Int32(words_[1], 0, 6, "speed");
        break;
      case Preview:
      case Diagonal:
      case Tournament: {
        Expect(1);
        // data() serves as a C string because the views in kKeys come from literals.
        const bool on = Flag(1, kKeys[key].data());
        (key == Preview ? h.Preview : key == Diagonal ? h.Diagonal : h.Tournament) = on;
        break;
      }
      case DropModeKey:
        Expect(1);
        h.OneTouchDrop = DropMode(1);
        break;
      case Round:
        Expect(1);
        h.Round = Int32(words_[1], 1, kMaxI32, "round");
        break;
      case Pieces:
        // Tested before the argument count, so an unknown source gets this message whatever
        // follows it; "pieces" alone falls through to Expect.
        if (words_.Count() >= 2 && words_[1] != "clock")
          throw Failure{QStringLiteral("pieces from %1 are not known to this version (only from the clock)")
                            .arg(Quoted(words_[1]))};
        Expect(2);
        h.Pieces = PieceSource::Clock;
        h.ClockStart = static_cast<std::uint32_t>(Integer(words_[2], 0, kMaxU32, "MS"));
        break;
      case Random:
        Expect(1);
        h.RandomState = static_cast<std::uint32_t>(Integer(words_[1], 0, kMaxU32, "random state"));
        break;
      case Zigzag:
        Expect(1);
        h.ZigzagPhase = Int32(words_[1], -1, 1, "zigzag phase");
        break;
      case KeyCount: break;
    }
  }

  // The well must be one the engine takes, as the headless driver's.
  void CheckWell() {
    // The index is in range: the type is a required setting, and ReadSetting has limited it to the
    // table.
    const engine::CellShape grid = engine::kGameTypes[static_cast<std::size_t>(replay_.Start.GameType)].Grid;
    const Header& h = replay_.Start;
    const bool hex = grid == engine::CellShape::Hexagonal;
    // On the hexagonal grid the rows must be odd: 10 x 21 fits, 10 x 20 does not. The limit of 25
    // columns also lets a fill keep its columns as bits of one 32-bit number.
    const bool fits = h.Cols <= 25 && (hex ? h.Rows >= 3 && h.Rows <= 99 && h.Rows % 2 == 1 : h.Rows <= 100);
    if (!fits) line_ = wellLine_;
    if (!fits)
      throw Failure{QStringLiteral("a well of %1 x %2 is not one of the %3 grid")
                        .arg(h.Cols)
                        .arg(h.Rows)
                        .arg(hex ? QStringLiteral("hexagonal") : QStringLiteral("square"))};
    hexagonal_ = hex;
  }

  // ---- body ----

  void ReadBody() {
    for (;;) {
      if (!NextLine())
        throw Failure{QStringLiteral("the replay ends without 'over' or 'abandoned': it was cut short")};
      std::size_t first = 0;
      // A line without a time happens at the same time as the line before it.
      if (words_[0].front() == '+') {
        // Without this check, words_[first] below would be past the line's words.
        if (words_.Count() < 2) throw Failure{QStringLiteral("a time without a step")};
        // Times are differences and are summed: "+50" and then "+20" give 50 and 70. Integer takes
        // the '+' as a sign, and the lower bound of 0 keeps time from running back.
        time_ += static_cast<std::uint64_t>(Integer(words_[0], 0, kMaxU32, "time"));
        first = 1;
      }
      const std::string_view word = words_[first];
      // The end is looked for before the step limit, so a replay with exactly MaxSteps steps can
      // still finish.
      if (word == words::kOver || word == words::kAbandoned) {
        ReadEnd(first);
        return;
      }
      if (replay_.Body.size() >= limits_.MaxSteps)
        throw Failure{QStringLiteral("the replay has more than %1 steps").arg(limits_.MaxSteps)};
      replay_.Body.push_back(ReadStep(first));
    }
  }

  Step ReadStep(std::size_t first) {
    const std::string_view word = words_[first];
    const words::Spelling* spelling = nullptr;
    // The common words first: most lines are steps down, moves and readings.
    for (const words::Spelling& s : words::kSpellings) {
      // Size and first letter are compared first as a cheap filter. The equal sizes also ensure
      // that the spelling has a first letter.
      if (s.Word.size() == word.size() && s.Word.front() == word.front() && s.Word == word) {
        spelling = &s;
        break;
      }
    }
    if (spelling == nullptr) throw Failure{QStringLiteral("unknown step %1").arg(Quoted(word))};

    Step s;
    s.What = spelling->What;
    s.Time = time_;
    s.Line = line_;
    // For "+50 WORD 7" first is 1, so the arguments begin at word 2 and there is one of them.
    Arguments args{first + 1, words_.Count() - first - 1};
    // The optional closing word is taken off before the arguments are counted, or it would be
    // refused as an extra one. The test for Count > 0 keeps the step's own word from being taken
    // for it.
    if (!spelling->ZeroWord.empty() && args.Count > 0 && words_[words_.Count() - 1] == spelling->ZeroWord) {
      s.Zero = true;
      --args.Count;
    }
    ReadArguments(s, args);
    return s;
  }

  // The words after a step's own: where they begin, how many.
  struct Arguments {
    std::size_t First;
    std::size_t Count;
  };

  // Counts from args and not from the line as Expect does, because a closing word may already have
  // been taken off.
  void ExpectArguments(const Arguments& args, std::size_t n) const {
    const std::string_view word = words_[args.First - 1];
    if (args.Count < n) throw Failure{QStringLiteral("missing argument to %1").arg(Quoted(word))};
    if (args.Count > n)
      throw Failure{
          QStringLiteral("extra argument %1 to %2").arg(Quoted(words_[args.First + n]), Quoted(word))};
  }

  void ReadArguments(Step& s, const Arguments& args) const {
    const std::size_t a = args.First;
    const Header& h = replay_.Start;
    const auto number = [&](std::size_t i, std::int64_t lo, std::int64_t hi, const char* name) {
      return Int32(words_[a + i], lo, hi, name);
    };
    // Must come before the switch, whose cases read their words without checking that they are
    // there.
    ExpectArguments(args, ArgumentCount(s.What, args.Count));
    switch (s.What) {
      case Op::Side:
      case Op::Rotate:
      case Op::Spawn:
      case Op::Down: s.A = number(0, -kMoveLimit, kMoveLimit, "N"); break;
      case Op::Piece:
        s.A = number(0, 0, 24, "KIND");
        s.B = number(1, 0, 24, "NEXT");
        break;
      case Op::Lines: s.A = number(0, 1, kMaxI32, "N"); break;
      case Op::Diagonal: s.A = Flag(a, "diagonal"); break;
      case Op::Speed: s.A = number(0, 0, 6, "speed"); break;
      case Op::Shift: s.A = number(0, -100, 100, "shift"); break;
      case Op::DropMode: s.A = DropMode(a); break;
      case Op::Set:
        // Cells are held to the header's well, so the greatest column is Cols - 1.
        s.A = number(0, 0, h.Cols - 1, "C");
        s.B = number(1, 0, h.Rows - 1, "R");
        s.C = number(2, 0, 1, "V");
        CheckParity(s.A, s.B, "C and R");
        break;
      case Op::Fill:
        // The first word is the row; each further one sets a bit in B. Columns 0, 2 and 5 give 1 +
        // 4 + 32 = 37, and a repeated column changes nothing.
        s.A = number(0, 0, h.Rows - 1, "R");
        for (std::size_t i = 1; i < args.Count; ++i)
          s.B = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.B) |
                                          (1u << number(i, 0, h.Cols - 1, "C")));
        break;
      case Op::Place:
        // Unlike a cell of Set, this position may lie outside the well, also at negative
        // coordinates.
        s.A = number(0, -kMoveLimit, kMoveLimit, "X");
        s.B = number(1, -kMoveLimit, kMoveLimit, "Y");
        CheckParity(s.A, s.B, "X and Y");
        break;
      default: break;
    }
  }

  void CheckParity(std::int32_t column, std::int32_t row, const char* what) const {
    // Column and row must be both even or both odd: 4 and 6 pass, 4 and 7 do not. The lowest bit
    // also tells this for negative differences. On the square grid every pair passes.
    if (hexagonal_ && ((column - row) & 1) != 0)
      throw Failure{
          QStringLiteral("%1 differ in parity: not a cell of the hexagonal grid").arg(QLatin1String(what))};
  }

  void ReadEnd(std::size_t first) {
    End& end = replay_.Finish;
    // Includes the time on the end's own line, which ReadBody has already added.
    end.Time = time_;
    end.Line = line_;
    end.Over = words_[first] == words::kOver;
    if (end.Over) {
      Expect(2, first + 1);
      end.Score = Int32(words_[first + 1], 0, kMaxI32, "SCORE");
      end.Lines = Int32(words_[first + 2], 0, kMaxI32, "LINES");
    } else {
      // An abandoned game gives no score or lines, so those fields keep their initial values.
      Expect(0, first + 1);
    }
  }

  void ReadTail() {
    // NextLine passes over blank lines and comments, so these may still follow the end.
    if (NextLine()) throw Failure{QStringLiteral("%1 after the end of the game").arg(Quoted(words_[0]))};
  }

  std::string_view text_;
  ReadLimits limits_;
  std::size_t position_ = 0;
  std::uint32_t line_ = 0;
  Words words_;
  std::uint64_t time_ = 0;
  bool hexagonal_ = false;
  std::uint32_t wellLine_ = 0;
  Replay replay_;
};

}  // namespace

std::variant<Replay, ReadError> Read(QByteArrayView bytes, const ReadLimits& limits) {
  // Declared out here because bytes and the Reader's text point into it until Run returns.
  QByteArray inflated;
  if (IsCompressed(bytes)) {
    // The limit applies to the inflated text, not to the size of the compressed bytes.
    std::optional<QByteArray> text = Decompress(bytes, limits.MaxBytes);
    if (!text)
      return ReadError{
          0, QStringLiteral("the compressed replay is damaged or larger than %1 bytes").arg(limits.MaxBytes)};
    inflated = std::move(*text);
    bytes = inflated;
  } else if (static_cast<std::size_t>(bytes.size()) > limits.MaxBytes) {
    return ReadError{0, QStringLiteral("the replay is larger than %1 bytes").arg(limits.MaxBytes)};
  }
  return Reader(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), limits).Run();
}

}  // namespace replay
