// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hexagonal grid: doubled rows, geometry, kinds dealt by score,
// diagonal and zigzag moves, sixth turns with kicks, both line families.
#include <utility>

#include "WellFixture.h"
#include "engine/Factory.h"

namespace welltest {
namespace {

TEST_F(WellTest, HexConstructionStartsWithOneOfTheFirstFourKinds) {
  // The constructor deals the first pieces, so the seed must be in place before the engine exists.
  tick = 1000;
  const QImage before = image;
  GravokHex engine(environment, canvas,
                   {.Grid = engine::CellShape::Hexagonal,
                    .Cols = 9,
                    .Rows = 31,
                    .CellCount = 5,
                    .KindCount = 21,
                    .Pictures = {&hex.Filled, &hex.Empty, &hex.Deleted},
                    .OriginX = kOriginX,
                    .OriginY = kOriginY});
  // The parameters above ask for 5 cells and 21 kinds, yet a newly built engine holds 4 and 10.
  EXPECT_EQ(engine.CellCount, 4);
  EXPECT_EQ(engine.KindCount, 10);
  EXPECT_EQ(engine.Kind, 2);      // srand(1000), rand() % 4
  EXPECT_EQ(engine.NextKind, 3);  // at score 0 drawn from kinds 0..5
  EXPECT_EQ(std::make_pair(engine.PieceX, engine.PieceY), std::make_pair(4, 0));
  EXPECT_TRUE(engine.Diagonal);
  EXPECT_FALSE(engine.GameOver);
  EXPECT_EQ(std::make_pair(engine.Score, engine.Lines), std::make_pair(0, 0));
  EXPECT_TRUE(engine.DirtyRect.IsEmpty());
  EXPECT_EQ(image, before) << "construction draws nothing";
  // The background is a copy of the canvas under the board: 8 column steps of 22.5 pixels plus a
  // cell of 30 make 210, and 16 cells of 26 make 416.
  EXPECT_EQ(engine.Background,
            image.copy(kOriginX, kOriginY, 210, 416).convertToFormat(QImage::Format_RGB32));
}

TEST_F(WellTest, HexBoardSizeFollowsTheStaggeredColumns) {
  struct Case {
    int cols, rows, width, height;
  };
  // Neighbouring columns overlap, so each one after the first adds 22.5 pixels to the 30 of a
  // whole cell, rounded down at the end: 8 columns give 7 * 22.5 + 30 = 187.5, hence 187. The
  // heights are whole cells of 26 pixels.
  const Case cases[] = {
      {7, 31, 165, 416}, {9, 31, 210, 416}, {13, 45, 300, 598}, {8, 8, 187, 104}, {9, 9, 210, 130}};
  for (const Case& c : cases) {
    auto engine = Hex(c.cols, c.rows);
    EXPECT_EQ(std::make_pair(engine->BoardWidth(), engine->BoardHeight()), std::make_pair(c.width, c.height))
        << c.cols << " x " << c.rows;
    // The window sizes itself by the board of a well it has not built.
    EXPECT_EQ(engine::BoardSizeOf(engine::CellShape::Hexagonal, c.cols, c.rows,
                                  GravokRoot::CellSizeOf(&hex.Filled)),
              QSize(c.width, c.height));
  }
}

// A column and a row name a cell when both are even or both are odd. For other pairs CellOrigin
// steps one column to the right: (2, 5) becomes (3, 5), at x = 3 * 22.5 rounded down to 67 and y =
// 5 * 13 = 65.
TEST_F(WellTest, HexCellOriginMovesToTheRowsNextCell) {
  struct Case {
    int column, row, x, y, newColumn;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 0, 0},  {1, 1, 22, 13, 1},  {2, 0, 45, 0, 2},     {3, 1, 67, 13, 3},
      {0, 1, 22, 13, 1},  // not a cell: (1, 1) is the row's next one
      {2, 5, 67, 65, 3},  {4, 30, 90, 390, 4}, {-1, 0, 0, 0, 0},
  };
  // clang-format on
  auto engine = Hex(9, 31);
  for (const Case& c : cases) {
    // CellOrigin writes the corrected column back through its argument, so it gets copies that can
    // be compared with the case afterwards.
    int column = c.column;
    int row = c.row;
    const QPoint p = engine->CellOrigin(column, row);
    EXPECT_EQ(p, QPoint(kOriginX + c.x, kOriginY + c.y)) << c.column << "," << c.row;
    EXPECT_EQ(column, c.newColumn) << c.column << "," << c.row;
    EXPECT_EQ(row, c.row);
  }
}

TEST_F(WellTest, HexPiecesStartOnACellOfRowZeroNearTheMiddle) {
  // Row 0 has cells in even columns only. With 7 columns the middle, 7 / 2 = 3, is odd, so the
  // piece starts in column 4; 9 and 13 columns give 4 and 6 directly.
  for (const auto& [cols, column] : {std::pair{7, 4}, {9, 4}, {13, 6}}) {
    auto engine = Hex(cols, 31);
    engine->SpawnPiece(0);
    EXPECT_EQ(std::make_pair(engine->PieceX, engine->PieceY), std::make_pair(column, 0))
        << cols << " columns";
  }
}

// The range of the next kind widens as the score reaches 15: with 21 kinds a score of 14 still
// stops at kind 8, while 15 opens all of them up to 20.
TEST_F(WellTest, HexKindsDealtGrowWithTheScore) {
  struct Case {
    int cellCount, kindCount, score, kind;
    int highest;       // the highest kind that may come next
    bool highestSeen;  // and does come at some tick
  };
  // clang-format off
  const Case cases[] = {
      {4, 10, 4, 1, 5, true},   {4, 10, 9, 1, 7, true},   {4, 10, 14, 1, 8, true},
      {4, 10, 15, 1, 9, true},  {5, 21, 14, 1, 8, true},  {5, 21, 15, 1, 20, true},
      {5, 21, 40, 12, 9, true},  // never two five-cell pieces in a row
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.score << " kind " << c.kind << " of " << c.kindCount);
    auto engine = Hex(9, 31, c.cellCount, c.kindCount);
    engine->Score = c.score;
    int highest = -1;
    // The loop counts with the fixture's own tick, so each SpawnPiece deals from a different seed.
    for (tick = 0; tick < 32000; ++tick) {
      engine->SpawnPiece(c.kind);
      ASSERT_GE(engine->NextKind, 0);
      ASSERT_LE(engine->NextKind, c.highest) << "tick " << tick;
      // The next kind must also differ from the one just spawned.
      ASSERT_NE(engine->NextKind, c.kind);
      highest = std::max(highest, engine->NextKind);
    }
    // The assertions in the loop give just an upper bound. This one makes sure that the bound is
    // reached, so a range that is too narrow fails as well.
    EXPECT_EQ(highest == c.highest, c.highestSeen);
  }
}

enum class Op { Side, Down, Turn };

// Lets a table row name its move as plain data, and passes on the engine's own result.
int Apply(GravokRoot& engine, Op op, int argument) {
  switch (op) {
    case Op::Side: return engine.MoveSideways(argument);
    case Op::Down: return engine.MoveDown(argument);
    case Op::Turn: return engine.Rotate(argument);
  }
  // Reached by no named Op, since each case returns. A step left also gives -1, so this value is
  // no error mark.
  return -1;
}

// One move on a 5 by 9 well. In the first row the ring piece goes from (2, 4) to (3, 5), one
// column right and one half-row down, and so covers (3, 5), (4, 4), (3, 3) and (2, 4).
struct MoveCase {
  const char* name;
  // The settled cells alone; the piece is placed separately.
  Rows before;
  int kind, x, y;
  Op op;
  int argument;
  // The amount asked for, with its sign, when the move succeeds, and 0 when it is refused.
  int result;
  Rows after;  // '@' marks the piece
  Texts events;
};

// Kind 0 is the vertical line (0,0) (0,2) (0,-2) (0,-4); kind 1 the ring
// piece (0,0) (1,-1) (0,-2) (-1,-1).
const Rows kEmpty5x9 = {". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". . ."};
// clang-format off
const MoveCase kHexMoves[] = {
    {"a diagonal step right goes half a cell down", kEmpty5x9, 1, 2, 4, Op::Side, 1, 1,
     {". . .", " . . ", ". . .", " . @ ", ". @ @", " . @ ", ". . .", " . . ", ". . ."}, {"Shift 1", "Repaint"}},
    {"a diagonal step left goes half a cell down", kEmpty5x9, 1, 2, 4, Op::Side, -1, -1,
     {". . .", " . . ", ". . .", " @ . ", "@ @ .", " @ . ", ". . .", " . . ", ". . ."}, {"Shift -1", "Repaint"}},
    {"two columns diagonally go a whole cell down", kEmpty5x9, 0, 2, 4, Op::Side, 2, 2,
     {". . .", " . . ", ". . @", " . . ", ". . @", " . . ", ". . @", " . . ", ". . @"}, {"Shift 2", "Repaint"}},
    {"the wall refuses", kEmpty5x9, 1, 3, 3, Op::Side, 1, 0,
     {". . .", " . @ ", ". @ @", " . @ ", ". . .", " . . ", ". . .", " . . ", ". . ."}, {}},
    {"a filled cell refuses",
     {". . .", " . . ", ". . .", " . . ", ". . #", " . . ", ". . .", " . . ", ". . ."}, 1, 2, 4, Op::Side, 1, 0,
     {". . .", " . . ", ". @ .", " @ @ ", ". @ #", " . . ", ". . .", " . . ", ". . ."}, {}},
    {"a diagonal move into the floor is refused", kEmpty5x9, 0, 2, 6, Op::Side, 1, 0,
     {". . .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ ."}, {}},
    {"no sideways step of 0", kEmpty5x9, 1, 2, 4, Op::Side, 0, 0,
     {". . .", " . . ", ". @ .", " @ @ ", ". @ .", " . . ", ". . .", " . . ", ". . ."}, {}},
    {"one cell down is two half-rows", kEmpty5x9, 1, 2, 4, Op::Down, 1, 1,
     {". . .", " . . ", ". . .", " . . ", ". @ .", " @ @ ", ". @ .", " . . ", ". . ."}, {"Fall 1", "Repaint"}},
    {"a sixth turn counter-clockwise", kEmpty5x9, 0, 2, 4, Op::Turn, 1, 1,
     {". . .", " . . ", "@ . .", " @ . ", ". @ .", " . @ ", ". . .", " . . ", ". . ."}, {"Rotate 1", "Repaint"}},
    {"half a turn", kEmpty5x9, 0, 2, 4, Op::Turn, 3, 3,
     {". . .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ ."}, {"Rotate 3", "Repaint"}},
    {"five sixths", kEmpty5x9, 0, 2, 4, Op::Turn, 5, 5,
     {". . .", " . . ", ". . @", " . @ ", ". @ .", " @ . ", ". . .", " . . ", ". . ."}, {"Rotate 5", "Repaint"}},
    {"a full turn is refused", kEmpty5x9, 0, 2, 4, Op::Turn, 6, 0,
     {". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". . ."}, {}},
    {"a negative full turn is refused", kEmpty5x9, 0, 2, 4, Op::Turn, -6, 0,
     {". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". @ .", " . . ", ". . ."}, {}},
    {"at the right wall the line kicks a column left and half a cell down", kEmpty5x9, 0, 4, 4, Op::Turn, 1, 1,
     {". . .", " . . ", ". . .", " @ . ", ". @ .", " . @ ", ". . @", " . . ", ". . ."}, {"Rotate 1", "Repaint"}},
};
// clang-format on

TEST_F(WellTest, HexMovesAndTurns) {
  for (const MoveCase& c : kHexMoves) {
    SCOPED_TRACE(c.name);
    auto engine = Hex(5, 9);
    SetWell(*engine, c.before);
    Place(*engine, c.kind, c.x, c.y);
    // Listening starts after the setup, so the log holds just what the move itself sends.
    Listen(*engine);
    // In the kick case the line stands at (4, 4), and turned in place it would need (5, 5),
    // outside the well. Moved to (3, 5) it covers (3, 5), (4, 6), (2, 4) and (1, 3), which all
    // fit.
    EXPECT_EQ(Apply(*engine, c.op, c.argument), c.result);
    EXPECT_EQ(Well(*engine), c.after);
    EXPECT_EQ(TakeLog(), c.events);
  }
}

// The phase belongs to the class and not to one engine, so it outlives the engine that set it. It
// holds the vertical direction of the last step: -1 up, +1 down, 0 level.
TEST_F(WellTest, HexZigzagStepsAlternateUpAndDownAcrossEngines) {
  struct Step {
    int dx, result, x, y, phase;
  };
  // The order matters, as each row starts from the position and phase the row before it left. The
  // first row expects a step up, so the phase must be +1 on entry.
  const Step steps[] = {
      {+1, 1, 3, 3, -1},                     // the first single step goes up, lifting a cell above row 0
      {-1, -1, 2, 4, +1},                    // and the way back comes down again
      {+2, 2, 4, 4, 0},                      // even steps stay level
      {+1, 0, 4, 4, +1},                     // refused at the wall, the phase still turns
      {-1, -1, 3, 3, -1}, {0, 0, 3, 3, -1},  // no step, no turn of the phase
  };
  auto engine = Hex(5, 9);
  // Engines start out with diagonal steps, so zigzag has to be chosen on each new one.
  engine->Diagonal = false;
  Place(*engine, 0, 2, 4);
  for (const Step& s : steps) {
    EXPECT_EQ(engine->MoveSideways(s.dx), s.result) << "dx " << s.dx;
    EXPECT_EQ(std::make_pair(engine->PieceX, engine->PieceY), std::make_pair(s.x, s.y)) << "dx " << s.dx;
    EXPECT_EQ(GravokHex::ZigzagPhase(), s.phase) << "dx " << s.dx;
  }
  // A new engine goes on from the phase the last one left.
  engine.reset();
  auto next = Hex(5, 9);
  next->Diagonal = false;
  Place(*next, 0, 2, 4);
  // The first engine left the phase at -1, so this step goes down, from row 4 to row 5.
  EXPECT_EQ(next->MoveSideways(1), 1);
  EXPECT_EQ(next->PieceY, 5);
}

TEST_F(WellTest, HexGameOverLooksAtRowOneOfOddColumns) {
  struct Case {
    const char* name;
    int column, row;
    bool over;
  };
  // clang-format off
  const Case cases[] = {
      {"top of an even column", 0, 0, true},
      {"top of an odd column", 3, 1, true},
      {"below the top of an odd column", 3, 3, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = Hex(5, 9);
    engine->Cells[c.column][c.row] = 1;
    // The line reaches down to row 6 and has room to fall to row 8, so a result of 0 comes from
    // the filled top cell and not from a landing.
    Place(*engine, 0, 0, 4);
    Listen(*engine);
    EXPECT_EQ(engine->MoveDown(1), c.over ? 0 : 1);
    EXPECT_EQ(engine->GameOver, c.over);
    // When the top is filled, GameOver is the sole event: the check comes before any fall is
    // reported.
    EXPECT_EQ(TakeLog(), (c.over ? Texts{"GameOver"} : Texts{"Fall 1", "Repaint"}));
  }
}

struct LinesCase {
  const char* name;
  Rows before;
  int removed;
  Rows after;
  // Each removed line gives two rounds of Repaint and pause. Settling adds one Repaint per pass
  // and no pause: the floating cell goes from row 2 to 4 and then to 6, hence two.
  Texts events;
};

// A(k): (even c, k) and (odd c, k-1). B(k): (even c, k) and (odd c, k+1).
// clang-format off
const LinesCase kHexLines[] = {
    {"a line of family A", {". . .", " . . ", ". . .", " . . ", ". # .", " # # ", "# # #"}, 1,
     {". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". # ."}, {"Repaint", "pause", "Repaint", "pause"}},
    {"a line of family B", {". . .", " . . ", ". . .", " # . ", "# # #", " # # ", ". . ."}, 1,
     {". . .", " . . ", ". . .", " . . ", ". . .", " # . ", ". . ."}, {"Repaint", "pause", "Repaint", "pause"}},
    {"the line of the top cells", {"# # #", " # # ", "# . .", " . . ", "# . .", " . . ", "# . ."}, 1,
     {". . .", " . . ", "# . .", " . . ", "# . .", " . . ", "# . ."}, {"Repaint", "pause", "Repaint", "pause"}},
    {"B lines are tested after the A removals", {". . .", " . . ", "# # #", " # # ", ". . .", " # # ", "# # #"}, 2,
     {". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". . ."},
     {"Repaint", "pause", "Repaint", "pause", "Repaint", "pause", "Repaint", "pause"}},
    {"a floating cell falls a cell per pass", {". . .", " . . ", ". # .", " . . ", ". . .", " . . ", ". . ."}, 0,
     {". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". # ."}, {"Repaint", "Repaint"}},
    {"a side neighbour on the floor holds a cell", {". . .", " . . ", ". . .", " . . ", ". # .", " # . ", ". . ."},
     0, {". . .", " . . ", ". . .", " . . ", ". # .", " # . ", ". . ."}, {}},
};
// clang-format on

TEST_F(WellTest, HexLinesSettleAndClear) {
  for (const LinesCase& c : kHexLines) {
    SCOPED_TRACE(c.name);
    auto engine = Hex(5, 7);
    SetWell(*engine, c.before);
    Listen(*engine);
    // Called directly, without a landing, so neither LinesRemoved nor NewPiece appears in the
    // logs.
    EXPECT_EQ(engine->RemoveLines(), c.removed);
    EXPECT_EQ(Well(*engine, false), c.after);
    // One line scores 1 and two lines at once score 3.
    EXPECT_EQ(engine->Score, c.removed > 0 ? 2 * c.removed - 1 : 0);
    EXPECT_EQ(TakeLog(), c.events);
  }
}

TEST_F(WellTest, HexBLinesAreMarkedAsTheARemovalsLeftThem) {
  auto engine = Hex(5, 7);
  // Taken by position, so the case with both families must stay fourth in kHexLines.
  SetWell(*engine, kHexLines[3].before);
  Listen(*engine);
  engine->RemoveLines();
  // Stops the test here if events are lacking, since the checks below index into the list. With
  // four events per line, number 4 is the first one of the second line.
  ASSERT_EQ(events.size(), 8u);
  // A(6): even cells of row 6 and odd cells of row 5.
  EXPECT_EQ(events[0].dirty, (canvas::Rect{kOriginX, kOriginY + 65, kOriginX + 120, kOriginY + 104}));
  // B(4), which the A removal filled: rows 4 and 5, not B(2) in rows 2 and 3.
  EXPECT_EQ(events[4].dirty, (canvas::Rect{kOriginX, kOriginY + 52, kOriginX + 120, kOriginY + 91}));
}

// Three of the four cells are still above the well when the piece lands. The filled cell at (4, 2)
// blocks it, and its lowest cell, (4, 0), completes the B line of row 0 and row 1.
TEST_F(WellTest, HexPieceAboveTheWellThatCompletesTheTopLineDoesNotEndTheGame) {
  auto engine = Hex(5, 7);
  SetWell(*engine, {"# # .", " # # ", "# . #", " . . ", "# . .", " . . ", "# . ."});
  Place(*engine, 0, 4, -2);  // cells (4,-6) (4,-4) (4,-2) (4,0)
  // Read before the landing, which brings in this kind and deals another one.
  const int next = engine->NextKind;
  Listen(*engine);
  // The result is 0 because the piece lands instead of falling.
  EXPECT_EQ(engine->MoveDown(1), 0);
  // The top line goes; the cell it held up then falls to the floor.
  EXPECT_EQ(Logged(), (Texts{"Repaint", "pause", "Repaint", "pause", "Repaint", "Repaint", "LinesRemoved 1",
                             "NewPiece " + std::to_string(next)}));
  // The cell from (4, 2) ends at (4, 6) after two passes, which are the last two Repaints before
  // LinesRemoved.
  EXPECT_EQ(Well(*engine, false), (Rows{". . .", " . . ", "# . .", " . . ", "# . .", " . . ", "# . #"}));
  EXPECT_FALSE(engine->GameOver);
  EXPECT_EQ(std::make_pair(engine->Score, engine->Lines), std::make_pair(1, 1));
}

}  // namespace
}  // namespace welltest
