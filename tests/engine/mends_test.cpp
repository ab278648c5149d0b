// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wells and arguments at the edges: full wells whose top keeps refilling
// the lines, wells narrower than a piece, and any 32-bit argument.
#include <climits>

#include "WellFixture.h"

namespace welltest {
namespace {

TEST_F(WellTest, RemovalEndsWhenAFullTopKeepsRefillingTheLines) {
  struct Case {
    const char* name;
    bool hexagonal;
    int cols;
    Rows well;
    int removed;
    Rows after;
  };
  const Case cases[] = {
      // Every pass removes rows 3, 2 and 1 four times each (the top row
      // keeps its content and moves down into them), for all 101 passes.
      {"square", false, 3, {"###", "###", "###", "###"}, 101 * 3 * 4, {"###", "###", "###", "###"}},
      // Pass 1: A(4) and A(2) five times each, B(2) five times, then B(0)
      // empties the top; pass 2 removes A(4) twice; pass 3 changes nothing.
      {"hexagonal", true, 1, {"#", " ", "#", " ", "#"}, 18, {".", " ", ".", " ", "."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GravokRoot> engine;
    if (c.hexagonal)
      engine = Hex(c.cols, static_cast<int>(c.well.size()));
    else
      engine = Classic(c.cols, static_cast<int>(c.well.size()));
    SetWell(*engine, c.well);
    EXPECT_EQ(engine->RemoveLines(), c.removed);
    EXPECT_EQ(engine->Lines, c.removed);
    EXPECT_EQ(engine->Score, 2 * c.removed - 1);
    EXPECT_EQ(Well(*engine, false), c.after);
  }
}

TEST_F(WellTest, RemovalThatKeepsRefillingStillPausesOncePerStep) {
  auto engine = Classic(2, 2);
  SetWell(*engine, {"##", "##"});
  Listen(*engine);
  EXPECT_EQ(engine->RemoveLines(), 101 * 2);
  EXPECT_EQ(Logged().size(), 101u * 4u);  // marking and removal, each with its pause
}

TEST_F(WellTest, CellsOutsideANarrowWellReadAsEmpty) {
  struct Case {
    const char* name;
    bool hexagonal;
    int cols, rows, kind;
    std::vector<int> falls;  // results of MoveDown(1) until the landing
  };
  const Case cases[] = {
      // The straight line spawns at column -1: three of its cells lie left
      // and right of the only column.
      {"square, one column", false, 1, 4, 2, {1, 1, 1, 0}},
      // Kind 4 reaches the floor row with its cell (1, 5), right of the well.
      {"hexagonal, one column", true, 1, 5, 4, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GravokRoot> engine;
    if (c.hexagonal)
      engine = Hex(c.cols, c.rows);
    else
      engine = Classic(c.cols, c.rows);
    engine->SpawnPiece(c.kind);
    for (const int result : c.falls) EXPECT_EQ(engine->MoveDown(1), result);
    // The one cell inside landed and made a full line.
    EXPECT_EQ(engine->Lines, 1);
    for (const std::string& row : Well(*engine, false)) EXPECT_EQ(row.find('#'), std::string::npos);
    EXPECT_FALSE(engine->GameOver);
  }
}

TEST_F(WellTest, AWellWiderThanTheStorageNeverWritesPastIt) {
  auto engine = Classic(30, 6);
  Place(*engine, 2, 27, 4);  // a straight line in columns 26 to 29
  engine->Score = 0;
  EXPECT_EQ(engine->MoveDown(1), 1);
  EXPECT_EQ(engine->MoveDown(1), 0);  // lands on the floor, outside the storage
  EXPECT_EQ(std::make_pair(engine->Cols, engine->Rows), std::make_pair(30, 6));
  EXPECT_EQ(std::make_pair(engine->OriginX, engine->OriginY), std::make_pair(kOriginX, kOriginY));
  EXPECT_EQ(engine->Score, 0);
  EXPECT_EQ(engine->RemoveLines(), 0);
}

TEST_F(WellTest, ExtremeArgumentsAreRefusedOrLimited) {
  struct Case {
    const char* name;
    int (*call)(GravokRoot&);
    int result;
    bool pieceMoves;
  };
  const Case cases[] = {
      {"shift by INT_MIN", [](GravokRoot& e) { return e.MoveSideways(INT_MIN); }, 0, false},
      {"shift by INT_MAX", [](GravokRoot& e) { return e.MoveSideways(INT_MAX); }, 0, false},
      {"fall by INT_MIN", [](GravokRoot& e) { return e.MoveDown(INT_MIN); }, 0, false},
      {"fall by INT_MAX lands", [](GravokRoot& e) { return e.MoveDown(INT_MAX); }, 0, true},
      {"turn by INT_MIN", [](GravokRoot& e) { return e.Rotate(INT_MIN); }, 0, false},
      {"turn by INT_MAX", [](GravokRoot& e) { return e.Rotate(INT_MAX); }, 0, false},
      {"label with a negative label", [](GravokRoot& e) { return e.LabelGroup(2, 5, -1); }, 0, false},
  };
  for (const bool hexagonal : {false, true}) {
    for (const bool diagonal : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << (hexagonal ? ", hexagonal" : ", square") << (diagonal ? ", diagonal" : ""));
        std::unique_ptr<GravokRoot> engine;
        if (hexagonal)
          engine = Hex(5, 9);
        else
          engine = Classic(6, 6);
        engine->Cells[2][hexagonal ? 6 : 5] = 1;
        engine->Diagonal = diagonal;
        Place(*engine, 1, 2, 2);
        EXPECT_EQ(c.call(*engine), c.result);
        EXPECT_EQ(std::make_pair(engine->PieceX, engine->PieceY) != std::make_pair(2, 2), c.pieceMoves);
      }
    }
  }
}

TEST_F(WellTest, FieldsAtTheirLimitsDoNotOverflow) {
  auto engine = Hex(5, 9);
  {
    SCOPED_TRACE("the column after INT_MAX");
    int column = INT_MAX;
    int row = 0;
    engine->CellOrigin(column, row);
    EXPECT_EQ(column, INT_MAX);
  }
  {
    SCOPED_TRACE("kinds beyond the table");
    engine->SpawnPiece(INT_MIN);
    EXPECT_EQ(engine->Kind, 0);
    engine->SpawnPiece(INT_MAX);
    EXPECT_EQ(engine->Kind, 9);
    engine->KindCount = 0;
    engine->SpawnPiece(3);
    EXPECT_EQ(engine->Kind, 0);
    engine->KindCount = 10;
  }
  {
    SCOPED_TRACE("a piece without cells at the edge of the range");
    engine->CellCount = 0;
    engine->PieceX = INT_MAX - 1;
    engine->PieceY = INT_MAX - 1;
    EXPECT_EQ(engine->MoveDown(1), 0);
    EXPECT_EQ(engine->MoveSideways(3), 0);
    EXPECT_EQ(engine->PieceY, INT_MAX - 1);
  }
  {
    SCOPED_TRACE("more cells than a piece can hold");
    engine->CellCount = 50;
    engine->SpawnPiece(0);
    EXPECT_EQ(engine->MoveDown(1), 1);
    EXPECT_EQ(engine->KindCount, 10) << "the offsets stay in their arrays";
    engine->CellCount = 4;
  }
  {
    SCOPED_TRACE("the score saturates");
    SetWell(*engine, {". . .", " . . ", ". . .", " . . ", ". . .", " . . ", ". . .", " # # ", "# # #"});
    engine->Score = INT_MAX - 1;
    EXPECT_EQ(engine->RemoveLines(), 1);
    EXPECT_EQ(engine->Score, INT_MAX);
  }
}

}  // namespace
}  // namespace welltest
