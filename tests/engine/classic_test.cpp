// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The square grid: spawning and kinds, moves, rotation with kicks, landing,
// the end of a game, settling and full rows.
#include <utility>

#include "WellFixture.h"

namespace welltest {
namespace {

// Plays the square-grid engine through its moves and compares the outcome with ASCII wells, return
// values and the event log. Most tests run a table: a fresh engine gets its well, then its piece,
// then the listener, and only then the move, so the setup leaves no events. The clock is the
// fixture's tick, which makes the random kinds repeatable. MoveDown does the most: it falls, or it
// lands the piece, clears rows and spawns the next one, or it ends the game.
TEST_F(WellTest, ClassicConstructionStartsQuietlyWithAFourCellPiece) {
  // Set before construction, because the constructor already draws two kinds from the clock.
  tick = 17;
  const QImage before = image;
  GravokClassic engine(environment, canvas,
                       {.Grid = engine::CellShape::Square,
                        .Cols = 10,
                        .Rows = 20,
                        .CellCount = 5,
                        .KindCount = 25,
                        .Pictures = {&square.Filled, &square.Empty, &square.Deleted},
                        .OriginX = kOriginX,
                        .OriginY = kOriginY});
  // This class plays four cells and seven kinds. The five-cell games below get their engine from
  // the fixture's Classic, which goes through MakeEngine.
  EXPECT_EQ(engine.CellCount, 4);  // whatever the spec says
  EXPECT_EQ(engine.KindCount, 7);
  EXPECT_EQ(engine.Kind, 6);      // srand(17), rand() % 7
  EXPECT_EQ(engine.NextKind, 3);  // drawn again after reseeding
  EXPECT_EQ(std::make_pair(engine.PieceX, engine.PieceY), std::make_pair(4, 0));
  EXPECT_FALSE(engine.GameOver);
  EXPECT_FALSE(engine.Diagonal);
  EXPECT_TRUE(engine.DrawEnabled);
  EXPECT_EQ(engine.Score, 0);
  EXPECT_TRUE(engine.DirtyRect.IsEmpty());
  EXPECT_EQ(engine.BoardWidth(), 200);
  EXPECT_EQ(engine.BoardHeight(), 400);
  EXPECT_EQ(image, before) << "construction draws nothing";
  EXPECT_EQ(engine.Background.format(), QImage::Format_RGB32);
  // The engine keeps a copy of the canvas under the well, 10 by 20 cells of 20 pixels. The
  // expected part is converted because images of different formats do not compare equal.
  EXPECT_EQ(engine.Background,
            image.copy(kOriginX, kOriginY, 200, 400).convertToFormat(QImage::Format_RGB32));
}

TEST_F(WellTest, ClassicPiecesStartLeftOfTheMiddleOfRowZero) {
  // The column is half the width, rounded down, less one: 14 columns give 6. A single column gives
  // -1, so there the reference cell starts outside the well.
  for (const auto& [cols, column] : {std::pair{8, 3}, {10, 4}, {14, 6}, {1, -1}}) {
    auto engine = Classic(cols, 20);
    engine->SpawnPiece(1);
    EXPECT_EQ(engine->PieceX, column) << cols << " columns";
    EXPECT_EQ(engine->PieceY, 0);
  }
}

TEST_F(WellTest, ClassicSpawnLimitsTheKindAndReportsTheRequest) {
  struct Case {
    // A request outside the range moves to its nearest end: with seven kinds 9 becomes 6 and -3
    // becomes 0.
    int kindCount, cellCount, requested, kind;
    std::vector<std::pair<int, int>> offsets;
  };
  // clang-format off
  const Case cases[] = {
      {7, 4, 3, 3, {{0, 0}, {-1, 0}, {1, 0}, {1, 1}}},
      {7, 4, 9, 6, {{0, 0}, {0, 1}, {1, 0}, {1, -1}}},
      {7, 4, -3, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {25, 5, 30, 24, {{-2, -1}, {-1, -1}, {0, -1}, {0, 0}, {1, 0}}},
      {25, 5, 7, 7, {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
      {25, 5, 2, 2, {{0, 0}, {-1, 0}, {1, 0}, {2, 0}, {2, 0}}},  // a four-cell shape stays four cells
  };
  // clang-format on
  for (const Case& c : cases) {
    auto engine = Classic(10, 20, c.cellCount, c.kindCount);
    Listen(*engine);
    engine->SpawnPiece(c.requested);
    EXPECT_EQ(engine->Kind, c.kind) << "requested " << c.requested;
    // Compares as many offsets as the game has cells. In a five-cell game a four-cell shape fills
    // the last place by repeating an offset, so kind 2 has (2, 0) twice and covers four squares.
    for (int i = 0; i < c.cellCount; ++i)
      EXPECT_EQ(std::make_pair(engine->CellX[i], engine->CellY[i]), c.offsets[static_cast<std::size_t>(i)])
          << "kind " << c.kind << " cell " << i;
    // The event carries the number asked for, not the limited one: a request for 30 logs 30
    // although kind 24 appears.
    EXPECT_EQ(TakeLog(), Texts{"NewPiece " + std::to_string(c.requested)});
  }
}

TEST_F(WellTest, ClassicNextKindIsDrawnFromTheClockPreferringTheStraightLine) {
  // Each case sets the clock, spawns kind and expects next. Tick 32000 with kind 1 gives 4, the
  // same as tick 0 with kind 1, because both seed with 0.
  struct Case {
    std::uint32_t tick;
    int kind, next;
  };
  // Worked out from the generator: srand(tick % 32000), d := rand() % 15,
  // d < 14 gives d % 7, d = 14 the straight line (2), then redraws of
  // rand() % 7 while the result is the current kind.
  // clang-format off
  const Case cases[] = {
      {0, 0, 1}, {0, 1, 4},       // tick 0: the first draw is 1, redrawn for kind 1
      {7, 0, 2}, {7, 2, 1},       // tick 7: d = 14, the preferred kind, redrawn for kind 2
      {32000, 1, 4},              // the seed is the tick modulo 32000
  };
  // clang-format on
  auto engine = Classic(10, 20);
  for (const Case& c : cases) {
    // The spawn reads the clock, so the tick has to be in place before it.
    tick = c.tick;
    engine->SpawnPiece(c.kind);
    EXPECT_EQ(engine->NextKind, c.next) << "tick " << c.tick << " kind " << c.kind;
  }
}

TEST_F(WellTest, ClassicFiveCellGameDealsBothSizesButNeverTwoFiveCellPiecesInARow) {
  auto engine = Classic(10, 20, 5, 25);
  bool fiveCellDealt = false;
  // The fixture's own tick is the loop variable, so the engine sees each value. The seed is the
  // tick modulo 32000, so this range covers every seed.
  for (tick = 0; tick < 32000; ++tick) {
    // Kind 3 has four cells, so any other kind of the 25 may follow it.
    engine->SpawnPiece(3);
    ASSERT_GE(engine->NextKind, 0);
    ASSERT_LT(engine->NextKind, 25);
    ASSERT_NE(engine->NextKind, 3);
    // Kinds from 7 up have five cells. Remembering that one was dealt shows the game does not
    // simply stay with the small pieces.
    fiveCellDealt = fiveCellDealt || engine->NextKind >= 7;
    // Kind 15 has five cells, so the kind after it must be one of the first seven.
    engine->SpawnPiece(15);
    ASSERT_LT(engine->NextKind, 7) << "tick " << tick;
  }
  EXPECT_TRUE(fiveCellDealt);
}

enum class Op { Side, Down, Turn };

// One move on a 6 by 6 well. The result is the signed amount carried out, or 0 for a refusal, and
// a refused move must leave the piece where it was and log nothing.
struct MoveCase {
  const char* name;
  Rows before;
  int kind, x, y;
  Op op;
  int argument;
  int result;
  Rows after;  // '@' marks the piece
  Texts events;
  bool diagonal = false;
  int cellCount = 4;
  // When empty, the piece keeps the shape of its kind. Otherwise there must be cellCount offsets,
  // and they replace the shape but not the kind.
  std::vector<std::pair<int, int>> offsets = {};  // in place of the kind's own
};

// Turns a table row into a call. Side counts columns, Down rows and Turn quarter turns, and each
// of these methods takes negative arguments as well.
int Apply(GravokRoot& engine, Op op, int argument) {
  switch (op) {
    case Op::Side: return engine.MoveSideways(argument);
    case Op::Down: return engine.MoveDown(argument);
    case Op::Turn: return engine.Rotate(argument);
  }
  return -1;
}

// T is kind 1: (0,0) (-1,0) (1,0) (0,1).
const Rows kEmpty6 = {"......", "......", "......", "......", "......", "......"};
// clang-format off
const MoveCase kClassicMoves[] = {
    {"shift right", kEmpty6, 1, 2, 1, Op::Side, 1, 1,
     {"......", "..@@@.", "...@..", "......", "......", "......"}, {"Shift 1", "Repaint"}},
    {"shift two columns", kEmpty6, 1, 2, 1, Op::Side, 2, 2,
     {"......", "...@@@", "....@.", "......", "......", "......"}, {"Shift 2", "Repaint"}},
    {"the wall refuses", kEmpty6, 1, 4, 1, Op::Side, 1, 0,
     {"......", "...@@@", "....@.", "......", "......", "......"}, {}},
    {"a cell above row 0 still needs a column", kEmpty6, 24, 2, 0, Op::Side, -1, 0,
     {"..@@..", "......", "......", "......", "......", "......"}, {}, false, 5},
    {"a filled cell refuses", {"......", "....#.", "......", "......", "......", "......"}, 1, 2, 1, Op::Side, 1, 0,
     {"......", ".@@@#.", "..@...", "......", "......", "......"}, {}},
    {"diagonal moves go a row down per column", kEmpty6, 1, 2, 1, Op::Side, -1, -1,
     {"......", "......", "@@@...", ".@....", "......", "......"}, {"Shift -1", "Repaint"}, true},
    {"a diagonal move into the floor is refused as a whole", kEmpty6, 1, 2, 4, Op::Side, 1, 0,
     {"......", "......", "......", "......", ".@@@..", "..@..."}, {}, true},
    {"a diagonal move onto a filled cell is refused as a whole",
     {"......", "......", "....#.", "......", "......", "......"}, 1, 2, 1, Op::Side, 1, 0,
     {"......", ".@@@..", "..@.#.", "......", "......", "......"}, {}, true},
    {"fall one row", kEmpty6, 1, 2, 1, Op::Down, 1, 1,
     {"......", "......", ".@@@..", "..@...", "......", "......"}, {"Fall 1", "Repaint"}},
    {"fall several rows", kEmpty6, 1, 2, 1, Op::Down, 3, 3,
     {"......", "......", "......", "......", ".@@@..", "..@..."}, {"Fall 3", "Repaint"}},
    {"move up inside the well", kEmpty6, 1, 2, 2, Op::Down, -1, -1,
     {"......", ".@@@..", "..@...", "......", "......", "......"}, {"Fall -1", "Repaint"}},
    {"never move up above row 0", kEmpty6, 1, 2, 0, Op::Down, -1, 0,
     {".@@@..", "..@...", "......", "......", "......", "......"}, {}},
    {"turn a quarter counter-clockwise", kEmpty6, 1, 2, 2, Op::Turn, 1, 1,
     {"......", "..@...", "..@@..", "..@...", "......", "......"}, {"Rotate 1", "Repaint"}},
    {"turn half", kEmpty6, 1, 2, 2, Op::Turn, 2, 2,
     {"......", "..@...", ".@@@..", "......", "......", "......"}, {"Rotate 2", "Repaint"}},
    {"a negative turn keeps the offsets", kEmpty6, 1, 2, 2, Op::Turn, -1, -1,
     {"......", "......", ".@@@..", "..@...", "......", "......"}, {"Rotate -1", "Repaint"}},
    {"a full turn is refused", kEmpty6, 1, 2, 2, Op::Turn, 4, 0,
     {"......", "......", ".@@@..", "..@...", "......", "......"}, {}},
    {"a negative full turn is refused", kEmpty6, 1, 2, 2, Op::Turn, -4, 0,
     {"......", "......", ".@@@..", "..@...", "......", "......"}, {}},
    {"the square turns without a test or an event",
     {"......", "......", "......", "......", "##..##", "##..##"}, 0, 2, 4, Op::Turn, 3, 3,
     {"......", "......", "......", "......", "##@@##", "##@@##"}, {}},
    {"a kick of +1 comes before -1", {"......", "..#...", "......", "......", "......", "......"}, 1, 2, 2,
     Op::Turn, 1, 1, {"......", "..#@..", "...@@.", "...@..", "......", "......"}, {"Rotate 1", "Repaint"}},
    {"a kick of -1 when +1 is blocked", {"......", "..#...", "....#.", "......", "......", "......"}, 1, 2, 2,
     Op::Turn, 1, 1, {"......", ".@#...", ".@@.#.", ".@....", "......", "......"}, {"Rotate 1", "Repaint"}},
    {"a kick of +2 off the left wall", kEmpty6, 2, 0, 3, Op::Turn, 1, 1,
     {"......", "......", "......", "@@@@..", "......", "......"}, {"Rotate 1", "Repaint"}, false, 4,
     {{0, 0}, {0, 1}, {0, -1}, {0, -2}}},
    {"no room to turn on the floor", kEmpty6, 2, 2, 5, Op::Turn, 1, 0,
     {"......", "......", "......", "......", "......", ".@@@@."}, {}},
};
// clang-format on

TEST_F(WellTest, ClassicMovesAndTurns) {
  for (const MoveCase& c : kClassicMoves) {
    SCOPED_TRACE(c.name);
    // Five-cell cases need the larger set of kinds, or a request for kind 24 would be limited to
    // 6.
    auto engine = Classic(6, 6, c.cellCount, c.cellCount == 5 ? 25 : 7);
    SetWell(*engine, c.before);
    Place(*engine, c.kind, c.x, c.y);
    // Comes after Place, which would overwrite the offsets with those of the kind.
    if (!c.offsets.empty()) SetPiece(*engine, c.x, c.y, c.offsets);
    engine->Diagonal = c.diagonal;
    Listen(*engine);
    // A quarter turn takes offset (x, y) to (y, -x). The upright bar at column 0 then reaches from
    // column -2 to 1, and a kick of +1 still leaves a cell at -1, so the bar fits only with +2 and
    // fills columns 0 to 3. On the floor the turned bar would need row 6, which no sideways kick
    // can cure.
    EXPECT_EQ(Apply(*engine, c.op, c.argument), c.result);
    // Compared with the piece drawn in, so a wrong position or shape shows along with changed
    // cells. With diagonal moves on, one column to the left also takes the T from row 1 to row 2.
    EXPECT_EQ(Well(*engine), c.after);
    EXPECT_EQ(TakeLog(), c.events);
  }
}

TEST_F(WellTest, ClassicLandingStoresThePieceAndSpawnsTheNextKind) {
  struct Case {
    const char* name;
    Rows before;
    int y;
    Rows after;
  };
  // clang-format off
  const Case cases[] = {
      {"on the floor", kEmpty6, 4, {"......", "......", "......", "......", ".###..", "..#..."}},
      {"on a filled cell", {"......", "......", "......", "......", "......", "..#..."}, 3,
       {"......", "......", "......", ".###..", "..#...", "..#..."}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = Classic(6, 6);
    SetWell(*engine, c.before);
    Place(*engine, 1, 2, c.y);
    // Read after Place, because the spawn inside it draws the next kind again.
    const int next = engine->NextKind;
    Listen(*engine);
    // The T reaches one row below its reference cell: at row 4 it stands on the floor, and at row
    // 3 the filled cell in row 5 stops it. Landing returns 0, as no row was fallen.
    EXPECT_EQ(engine->MoveDown(1), 0);
    // Without the piece, since the newly spawned one at the top would cover cells of row 0.
    EXPECT_EQ(Well(*engine, false), c.after);
    // A landing that fills no row asks for no repaint; the spawn is the one event.
    EXPECT_EQ(TakeLog(), Texts{"NewPiece " + std::to_string(next)});
    EXPECT_EQ(engine->Kind, next);
    EXPECT_EQ(std::make_pair(engine->PieceX, engine->PieceY), std::make_pair(2, 0));
    EXPECT_FALSE(engine->GameOver);
  }
}

TEST_F(WellTest, ClassicGameEndsWhenATopCellIsFilled) {
  // Columns 1 and 3 are filled from row 1 down, so a piece lying across them in row 0 cannot fall.
  const Rows shafts = {"......", ".#.#..", ".#.#..", ".#.#..", ".#.#..", ".#.#.."};
  struct Case {
    const char* name;
    Rows before;
    int kind, y;
    Rows after;  // without the piece
  };
  // clang-format off
  const Case cases[] = {
      {"a fall finds a top cell filled", {"#.....", "......", "......", "......", "......", "......"}, 1, 2,
       {"#.....", "......", "......", "......", "......", "......"}},
      {"the piece lands in row 0", shafts, 2, 0,
       {".####.", ".#.#..", ".#.#..", ".#.#..", ".#.#..", ".#.#.."}},
      {"cells above row 0 are dropped", shafts, 4, 0,
       {".###..", ".#.#..", ".#.#..", ".#.#..", ".#.#..", ".#.#.."}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = Classic(6, 6);
    SetWell(*engine, c.before);
    Place(*engine, c.kind, 2, c.y);
    Listen(*engine);
    // In the first case nothing is in the way of the T. The filled cell in row 0 ends the game
    // before the fall, and the piece is not stored. In the other two the piece is stored first and
    // fills row 0 itself; kind 4 has a cell in row -1, which is lost.
    EXPECT_EQ(engine->MoveDown(1), 0);
    EXPECT_TRUE(engine->GameOver);
    // The game's end takes the place of the spawn, so no NewPiece is logged.
    EXPECT_EQ(TakeLog(), Texts{"GameOver"});
    EXPECT_EQ(Well(*engine, false), c.after);
    EXPECT_EQ(std::make_pair(engine->PieceX, engine->PieceY), std::make_pair(2, c.y)) << "no new piece";

    // Everything is refused afterwards, silently.
    EXPECT_EQ(engine->MoveSideways(-1), 0);
    EXPECT_EQ(engine->MoveDown(1), 0);
    EXPECT_EQ(engine->Rotate(1), 0);
    // Kind 0 normally turns without testing for room and returns the full amount, so its refusal
    // after the end is checked separately.
    engine->Kind = 0;
    EXPECT_EQ(engine->Rotate(1), 0);
    EXPECT_EQ(TakeLog(), Texts{});
  }
}

// The expected result of one RemoveLines call on a 4 by 6 well. Each settling pass that moves
// something logs a Repaint; marking the full rows and removing them each log a Repaint followed by
// a pause.
struct LinesCase {
  const char* name;
  Rows before;
  int removed;
  Rows after;
  int score;
  Texts events;
};

// clang-format off
const LinesCase kClassicLines[] = {
    {"one full row", {"....", "....", "..#.", "..#.", "#.#.", "####"}, 1,
     {"....", "....", "....", "..#.", "..#.", "#.#."}, 1, {"Repaint", "pause", "Repaint", "pause"}},
    {"two full rows score 3", {"....", "....", "..#.", "..#.", "####", "####"}, 2,
     {"....", "....", "....", "....", "..#.", "..#."}, 3, {"Repaint", "pause", "Repaint", "pause"}},
    {"four full rows score 7", {"....", ".#..", "####", "####", "####", "####"}, 4,
     {"....", "....", "....", "....", "....", ".#.."}, 7, {"Repaint", "pause", "Repaint", "pause"}},
    {"a group settling into a row counts with the others", {"####", "....", "....", "....", "####", "####"}, 3,
     {"....", "....", "....", "....", "....", "...."}, 5, {"Repaint", "Repaint", "pause", "Repaint", "pause"}},
    {"a floating group falls a cell per pass until a corner holds it",
     {"....", ".##.", "....", "....", "....", "#..#"}, 0, {"....", "....", "....", "....", ".##.", "#..#"}, 0,
     {"Repaint", "Repaint", "Repaint"}},
    {"a full row 0 is never a line", {"####", "#...", "#...", "#...", "#...", "#..."}, 0,
     {"####", "#...", "#...", "#...", "#...", "#..."}, 0, {}},
};
// clang-format on

TEST_F(WellTest, ClassicRowsSettleAndClear) {
  for (const LinesCase& c : kClassicLines) {
    SCOPED_TRACE(c.name);
    auto engine = Classic(4, 6);
    // No piece is placed. The one from construction is still at the top, but it is not stored in
    // the cells and plays no part in settling.
    SetWell(*engine, c.before);
    engine->Score = 0;
    Listen(*engine);
    // Full rows are looked for after each settling pass, not once everything has come to rest. The
    // full row 0 of the fourth case does not count there, but after one pass it is row 1 and goes
    // together with rows 4 and 5, which makes three. A floating group stops as soon as it touches
    // another by a corner: the pair from row 1 rests in row 4, diagonal to the cells in row 5.
    EXPECT_EQ(engine->RemoveLines(), c.removed);
    EXPECT_EQ(Well(*engine, false), c.after);
    // Rows removed together score twice their number less one: 1, 3, 5 and 7 for one to four rows,
    // and 0 when there are none.
    EXPECT_EQ(engine->Score, c.score);
    EXPECT_EQ(engine->Lines, c.removed);
    EXPECT_EQ(TakeLog(), c.events);
  }
}

TEST_F(WellTest, ClassicLandingThatClearsARowReportsItBeforeTheNextPiece) {
  auto engine = Classic(4, 6);
  SetWell(*engine, {"....", "....", "....", "....", "#...", "##.#"});
  Place(*engine, 2, 2, 1);
  // Stands the straight piece upright in column 2, rows 1 to 4, above the gap in the bottom row.
  SetPiece(*engine, 2, 1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  const int next = engine->NextKind;
  Listen(*engine);
  EXPECT_EQ(engine->MoveDown(1), 1);
  // Drops the events of the first fall, so the indices used below count from the landing.
  events.clear();
  // The bar now covers rows 2 to 5 and fills the gap, so this call stores it and clears row 5
  // before the next piece comes.
  EXPECT_EQ(engine->MoveDown(1), 0);
  // Logged keeps the events, whose rectangles are compared next.
  EXPECT_EQ(Logged(), (Texts{"Repaint", "pause", "Repaint", "pause", "LinesRemoved 1",
                             "NewPiece " + std::to_string(next)}));
  // Row 5 starts 5 * 20 = 100 pixels below the origin, and four columns are 80 pixels wide.
  // Marking touches the full row alone, while the removal moves what lies above and so reports the
  // whole well.
  EXPECT_EQ(events[0].dirty, (canvas::Rect{kOriginX, kOriginY + 100, kOriginX + 80, kOriginY + 120}))
      << "the marked row";
  EXPECT_EQ(events[2].dirty, (canvas::Rect{kOriginX, kOriginY, kOriginX + 80, kOriginY + 120}))
      << "the whole well";
  // The bar loses its cell in row 5, and its other three come down one row with the block in
  // column 0.
  EXPECT_EQ(Well(*engine, false), (Rows{"....", "....", "....", "..#.", "..#.", "#.#."}));
  EXPECT_EQ(std::make_pair(engine->Score, engine->Lines), std::make_pair(1, 1));
}

TEST_F(WellTest, ClassicRemovalWithoutHandlerOrMarkingPicture) {
  const Rows full = {"....", "....", "..#.", "..#.", "#.#.", "####"};
  {
    SCOPED_TRACE("no handler: no events and no pause");
    auto engine = Classic(4, 6);
    SetWell(*engine, full);
    // Listen was not called, so the engine has no handler. The fixture's pause would still write
    // to the log, so an empty log proves that no pause was made.
    EXPECT_EQ(engine->RemoveLines(), 1);
    EXPECT_EQ(engine->Score, 1);
    EXPECT_EQ(Logged(), Texts{});
  }
  {
    SCOPED_TRACE("no deleted-cell picture: only the removal is shown and paused on");
    // Built directly, because the fixture's builders pass all three pictures.
    GravokClassic engine(environment, canvas,
                         {.Grid = engine::CellShape::Square,
                          .Cols = 4,
                          .Rows = 6,
                          .CellCount = 4,
                          .KindCount = 7,
                          .Pictures = {&square.Filled, &square.Empty, nullptr},
                          .OriginX = kOriginX,
                          .OriginY = kOriginY});
    SetWell(engine, full);
    Listen(engine);
    EXPECT_EQ(engine.RemoveLines(), 1);
    // The marking step drops out with its repaint and pause, leaving the second pair of the usual
    // four events.
    EXPECT_EQ(TakeLog(), (Texts{"Repaint", "pause"}));
  }
}

}  // namespace
}  // namespace welltest
