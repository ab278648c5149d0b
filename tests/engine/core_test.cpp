// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What both grids share: new games, failures inside the handler, drawing
// switched off, handlers that change themselves.
#include <stdexcept>

#include "WellFixture.h"
#include "engine/Factory.h"

namespace welltest {
namespace {

// The score, the lines, the game-over flag and the well all start with values a new game must not
// keep, so a reset that is left out shows up below.
TEST_F(WellTest, NewGameClearsEverythingAndDealsOneOfTheFirstFourKinds) {
  auto engine = Classic(6, 6);
  SetWell(*engine, {"......", "......", "......", "..#...", "#.##.#", "######"});
  engine->Score = 9;
  engine->Lines = 4;
  engine->GameOver = true;
  // Seeds the random numbers that deal the pieces, so it has to be set before NewGame runs.
  tick = 17;
  Listen(*engine);
  // Sampled inside the handler, because after the call just the final value is left. GameOver is
  // still true when NewPiece is sent and false by the time NewGame is.
  std::vector<bool> overDuringEvents;
  onEvent = [&](EventCode) { overDuringEvents.push_back(engine->GameOver); };

  engine->NewGame();

  EXPECT_EQ(Logged(), (Texts{"NewPiece 0", "NewGame"}));  // srand(17), rand() % 4
  EXPECT_EQ(overDuringEvents, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine->Kind, 0);
  EXPECT_EQ(engine->NextKind, 3);
  EXPECT_EQ(std::make_pair(engine->Score, engine->Lines), std::make_pair(0, 0));
  EXPECT_FALSE(engine->GameOver);
  EXPECT_EQ(Well(*engine, false), (Rows(6, "......")));
  // The second event is NewGame. Its dirty rectangle spans the whole well: 6 cells of 20 pixels
  // make 120 each way.
  EXPECT_EQ(events[1].dirty, (canvas::Rect{kOriginX, kOriginY, kOriginX + 120, kOriginY + 120}));
  // The well is drawn empty; the new piece is not drawn.
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(image.pixel(kOriginX + 20 * c + 10, kOriginY + 10), kEmpty) << "column " << c;
}

// A result of 0 does not mean that the piece stayed put. EvShift, EvFall and EvRotate are sent
// before the change and EvRepaint after it, so a failure in EvRepaint leaves the piece moved.
TEST_F(WellTest, AFailureInsideAMoveMakesItReturnZero) {
  struct Case {
    const char* name;
    EventCode failing;
    int (*move)(GravokRoot&);
    bool moved;  // whether the piece had moved when the failure came
  };
  const Case cases[] = {
      {"shift, in EvShift", EventCode::EvShift, [](GravokRoot& e) { return e.MoveSideways(1); }, false},
      {"shift, in EvRepaint", EventCode::EvRepaint, [](GravokRoot& e) { return e.MoveSideways(1); }, true},
      {"fall, in EvFall", EventCode::EvFall, [](GravokRoot& e) { return e.MoveDown(1); }, false},
      {"fall, in EvRepaint", EventCode::EvRepaint, [](GravokRoot& e) { return e.MoveDown(1); }, true},
      {"turn, in EvRotate", EventCode::EvRotate, [](GravokRoot& e) { return e.Rotate(1); }, false},
  };
  for (const Case& c : cases) {
    // Throwing an int as well proves that the engine does not rely on the exception deriving from
    // std::exception.
    for (const bool standard : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (standard ? ", std::exception" : ", other"));
      auto engine = Classic(6, 6);
      Place(*engine, 1, 2, 2);
      Listen(*engine);
      onEvent = [&](EventCode code) {
        if (code != c.failing) return;
        if (standard) throw std::runtime_error("handler failed");
        throw 42;
      };
      EXPECT_EQ(c.move(*engine), 0);
      // A turn leaves PieceX and PieceY alone, so it has to be looked for in the cell offsets.
      const bool moved =
          std::make_pair(engine->PieceX, engine->PieceY) != std::make_pair(2, 2) || engine->CellY[1] != 0;
      EXPECT_EQ(moved, c.moved);
    }
  }
}

TEST_F(WellTest, AFailureDuringALandingMakesTheFallReturnZero) {
  for (const EventCode failing : {EventCode::EvLinesRemoved, EventCode::EvNewPiece}) {
    auto engine = Classic(4, 6);
    SetWell(*engine, {"....", "....", "....", "....", "....", "##.#"});
    // The offsets repeat, so the piece covers just (2,5) and (2,4). It already stands on the floor
    // and fills the gap in the bottom row, so the next fall lands it and completes that row.
    SetPiece(*engine, 2, 5, {{0, 0}, {0, -1}, {0, -1}, {0, -1}});
    Listen(*engine);
    onEvent = [&](EventCode code) {
      if (code == failing) throw std::runtime_error("handler failed");
    };
    EXPECT_EQ(engine->MoveDown(1), 0);
    EXPECT_EQ(engine->Lines, 1) << "the landing itself happened";
  }
}

TEST_F(WellTest, WithDrawingOffMovesReportButDrawNothing) {
  auto engine = Classic(6, 6);
  Place(*engine, 1, 2, 2);
  engine->DrawEnabled = false;
  Listen(*engine);
  const QImage before = image;
  EXPECT_EQ(engine->MoveSideways(1), 1);
  EXPECT_EQ(engine->MoveDown(1), 1);
  EXPECT_EQ(engine->Rotate(1), 1);
  // These two are called directly, outside a move, to show that they obey the switch as well.
  engine->DrawWell();
  engine->MarkLineDeleted(3);
  EXPECT_EQ(image, before);
  for (const Event& event : events) EXPECT_TRUE(event.dirty.IsEmpty()) << event.text;
  EXPECT_TRUE(engine->DirtyRect.IsEmpty());
}

TEST_F(WellTest, AHandlerMayReplaceItselfWhileHandlingAnEvent) {
  auto engine = Classic(6, 6);
  Place(*engine, 1, 2, 2);
  int calls = 0;
  engine->OnEvent = [&](GravokRoot& sender, EventCode, std::int32_t) {
    // Counted before the assignment below, since the captures are gone once the function is
    // destroyed.
    ++calls;
    sender.OnEvent = nullptr;  // destroys the function that is running
  };
  EXPECT_EQ(engine->MoveSideways(1), 1);
  // A successful step sends Shift and then Repaint. The handler is gone after the first, yet the
  // step still completes.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine->PieceX, 3);
}

TEST_F(WellTest, BoardSizeWithoutAnEngineMatchesTheEnginesAtEveryPixelRatio) {
  // At 1.25 a cell of 30 by 26 would be 37.5 by 32.5 device pixels, so both ways of computing the
  // size must agree on fractions too.
  for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
    const CellPictures pictures[] = {CellPictures::Make(30, 26, ratio), CellPictures::Make(20, 20, ratio)};
    const engine::CellShape grids[] = {engine::CellShape::Hexagonal, engine::CellShape::Square};
    // The index g pairs each grid with its own pictures, so the two arrays must keep the same
    // order.
    for (int g = 0; g < 2; ++g) {
      const engine::WellSize well = engine::WellSizeOf(grids[g], 2);
      const auto built = Build(grids[g], pictures[g], well.Cols, well.Rows, 4, 7);
      EXPECT_EQ(
          engine::BoardSizeOf(grids[g], well.Cols, well.Rows, GravokRoot::CellSizeOf(&pictures[g].Filled)),
          QSize(built->BoardWidth(), built->BoardHeight()))
          << "ratio " << ratio << ", grid " << g;
    }
  }
}

}  // namespace
}  // namespace welltest
