// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels: the well over its background, incremental moves and their dirty
// rectangles, hexagon clipping, the marked line during the pause, Hi-DPI.
#include <QPainter>
#include <QPainterPath>

#include "WellFixture.h"

namespace welltest {
namespace {

bool Contains(const canvas::Rect& r, int x, int y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// The cells of the falling piece inside the well, as pixel rectangles.
std::vector<canvas::Rect> PieceRects(GravokRoot& engine) {
  std::vector<canvas::Rect> rects;
  for (int i = 0; i < engine.CellCount; ++i) {
    const int c = engine.PieceX + engine.CellX[i];
    const int r = engine.PieceY + engine.CellY[i];
    if (c >= 0 && c < engine.Cols && r >= 0 && r < engine.Rows) rects.push_back(CellRect(engine, c, r));
  }
  return rects;
}

TEST_F(WellTest, DrawWellPaintsEveryCellOverItsBackground) {
  auto engine = Classic(4, 3);
  SetWell(*engine, {"#...", ".#..", "##.#"});
  const QImage before = image;
  engine->DrawWell();
  const canvas::Rect well{kOriginX, kOriginY, kOriginX + 80, kOriginY + 60};
  EXPECT_EQ(engine->DirtyRect, well);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!Contains(well, x, y)) {
        ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
        continue;
      }
      const int c = (x - kOriginX) / 20;
      const int r = (y - kOriginY) / 20;
      ASSERT_EQ(image.pixel(x, y), engine->Cells[c][r] ? kFilled : kEmpty) << x << "," << y;
    }
  }
}

TEST_F(WellTest, HexCellsAreClippedToTheirHexagon) {
  auto engine = Hex(5, 7);
  SetWell(*engine, {". . .", " . . ", ". # .", " . . ", ". . .", " . . ", ". . ."});
  const QImage before = image;
  engine->DrawWell();
  const canvas::Rect cell = CellRect(*engine, 2, 2);  // (45, 26) to (75, 52)
  EXPECT_EQ(image.pixel(cell.Left + 15, cell.Top + 13), kFilled);
  EXPECT_EQ(image.pixel(cell.Left, cell.Top + 13), kFilled) << "left corner";
  // The rectangle's corners belong to the neighbours' hexagons.
  EXPECT_EQ(image.pixel(cell.Left + 1, cell.Top + 1), kEmpty);
  EXPECT_EQ(image.pixel(cell.Right - 2, cell.Bottom - 2), kEmpty);
  // Outside every hexagon the background stays, also inside the well.
  EXPECT_EQ(image.pixel(kOriginX + 1, kOriginY + 1), before.pixel(kOriginX + 1, kOriginY + 1));
  // The filled picture covers exactly the hexagon's bounding box.
  QImage alone(image.size(), image.format());
  alone.fill(Qt::white);
  canvas::Canvas other(alone);
  engine->Canvas = &other;
  engine->DrawEnabled = true;
  engine->BeginCell(2, 2);
  other.Draw(cell.Left, cell.Top, hex.Filled);
  engine->EndPaint();
  EXPECT_FALSE(other.HasClip());
  QImage white(image.size(), image.format());
  white.fill(Qt::white);
  EXPECT_EQ(ChangedBounds(white, alone), cell);
}

struct RepaintCase {
  const char* name;
  bool hexagonal;
  int kind, x, y;
  int (*move)(GravokRoot&);
  // The turned square-grid T shows why this can be false. Its old and new cells span 3 by 3 cells,
  // but only (1, 2) and (2, 1) change colour, so the changed pixels span just 2 by 2.
  bool exactBounds;  // whether the piece's outermost cells all change colour
};

const RepaintCase kRepaints[] = {
    {"square shift", false, 1, 2, 1, [](GravokRoot& e) { return e.MoveSideways(1); }, true},
    {"square fall", false, 1, 2, 1, [](GravokRoot& e) { return e.MoveDown(1); }, true},
    {"square turn", false, 1, 2, 2, [](GravokRoot& e) { return e.Rotate(1); }, false},
    {"square fall into view", false, 2, 2, -1, [](GravokRoot& e) { return e.MoveDown(1); }, true},
    {"hexagonal diagonal shift", true, 1, 2, 4, [](GravokRoot& e) { return e.MoveSideways(1); }, true},
    {"hexagonal fall", true, 0, 2, 6, [](GravokRoot& e) { return e.MoveDown(1); }, true},
    {"hexagonal turn", true, 0, 2, 6, [](GravokRoot& e) { return e.Rotate(1); }, false},
};

TEST_F(WellTest, AMoveRepaintsOnlyTheCellsItErasedAndDrew) {
  for (const RepaintCase& c : kRepaints) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GravokRoot> engine;
    if (c.hexagonal)
      engine = Hex(5, 11);
    else
      engine = Classic(6, 6);
    Place(*engine, c.kind, c.x, c.y);
    engine->DrawWell();
    engine->DrawPiece();
    std::vector<canvas::Rect> touched = PieceRects(*engine);
    Listen(*engine);
    engine->DirtyRect = canvas::Rect{};
    const QImage before = image;

    ASSERT_NE(c.move(*engine), 0);
    for (const canvas::Rect& r : PieceRects(*engine)) touched.push_back(r);
    canvas::Rect expected;
    for (const canvas::Rect& r : touched) expected = canvas::Union(expected, r);

    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().text, "Repaint");
    EXPECT_EQ(events.back().dirty, expected);
    const canvas::Rect changed = ChangedBounds(before, image);
    if (c.exactBounds) {
      EXPECT_EQ(changed, expected);
    }
    for (int y = changed.Top; y < changed.Bottom; ++y)
      for (int x = changed.Left; x < changed.Right; ++x) {
        if (before.pixel(x, y) == image.pixel(x, y)) continue;
        bool inCell = false;
        for (const canvas::Rect& r : touched) inCell = inCell || Contains(r, x, y);
        ASSERT_TRUE(inCell) << x << "," << y;
      }
  }
}

// Solid cell pictures whose hexagon keeps a clear rim a pixel and a half
// wide. Neighbouring hexagons share the pixels of their common edge, which
// show whichever cell was drawn last; with a clear rim they show the
// background whatever the order, and everything else shows a mistake.
CellPictures HexagonsWithClearRims(qreal ratio) {
  CellPictures pictures = CellPictures::Make(30, 26, ratio);
  QPainterPath inner;
  inner.addPolygon(QPolygonF({QPointF(8.5, 1.5), QPointF(21.5, 1.5), QPointF(28.3, 13), QPointF(21.5, 24.5),
                              QPointF(8.5, 24.5), QPointF(1.7, 13)}));
  inner.closeSubpath();
  for (QImage* picture : {&pictures.Filled, &pictures.Empty, &pictures.Deleted}) {
    QImage rimmed(picture->size(), QImage::Format_ARGB32_Premultiplied);
    rimmed.setDevicePixelRatio(ratio);
    rimmed.fill(Qt::transparent);
    QPainter painter(&rimmed);
    painter.setClipPath(inner);
    painter.drawImage(QPoint(0, 0), *picture);
    painter.end();
    *picture = rimmed;
  }
  return pictures;
}

// A player's moves, turns and drop, drawn step by step, leave the canvas as
// the same well and piece drawn afresh: every erased cell gives back exactly
// its own cell. In the buffers of an opaque window (RGB32) and of a
// see-through one (ARGB32, whose format the engine's opaque background does
// not share), at one and at two pixels per logical pixel.
TEST_F(WellTest, MovesTurnsAndADropLeaveTheWellAsDrawnAfresh) {
  for (const bool hexagonal : {true, false}) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message()
                     << (hexagonal ? "hexagonal" : "square") << " format " << format << " ratio " << ratio);
        image = PatternCanvas(330, 620, ratio).convertToFormat(format);
        const QImage pristine = image.copy();
        hex = HexagonsWithClearRims(ratio);
        square = CellPictures::Make(20, 20, ratio);
        auto engine = hexagonal ? Hex(7, 21) : Classic(8, 12);
        Place(*engine, 1, 2, hexagonal ? 6 : 2);
        engine->DrawWell();
        engine->DrawPiece();

        using Move = int (*)(GravokRoot&);
        const Move moves[] = {
            [](GravokRoot& e) { return e.MoveSideways(-1); },
            [](GravokRoot& e) { return e.Rotate(1); },
            [](GravokRoot& e) { return e.MoveSideways(1); },
            [](GravokRoot& e) { return e.MoveSideways(1); },
            [](GravokRoot& e) { return e.Rotate(1); },
            [](GravokRoot& e) { return e.MoveDown(1); },
            [](GravokRoot& e) { return e.Rotate(1); },
            [](GravokRoot& e) { return e.MoveSideways(-1); },
        };
        for (const Move move : moves) ASSERT_NE(move(*engine), 0);
        // The drop: the piece falls until it lands, then the next one steps in.
        int falls = 0;
        while (engine->MoveDown(1) != 0) ASSERT_LT(++falls, engine->Rows);
        ASSERT_GT(falls, 0);
        ASSERT_NE(engine->MoveDown(1), 0);

        QImage fresh = pristine.copy();
        canvas::Canvas afresh(fresh);
        engine->Canvas = &afresh;
        engine->DrawWell();
        engine->DrawPiece();
        EXPECT_EQ(ChangedBounds(fresh, image), canvas::Rect{}) << "where the moves left other pixels";
      }
    }
  }
}

TEST_F(WellTest, ErasingShowsTheBackgroundUnderTheEmptyPicture) {
  // A translucent empty picture lets the background through, so a copy from
  // the wrong place in Background shows.
  square.Empty.fill(qRgba(0, 0, 80, 128));
  // Built after the empty picture has been changed, so the engine works with the translucent one
  // from the start.
  auto engine = Classic(6, 6);
  Place(*engine, 1, 2, 3);
  engine->DrawWell();
  // DrawWell leaves out the falling piece, so this image is what the canvas must return to.
  const QImage emptyWell = image;
  engine->DrawPiece();
  // Guards the comparison below, which would also hold if DrawPiece had painted nothing.
  ASSERT_NE(image, emptyWell);
  // Erasing has to restore the background first and lay the empty picture over it. Blending the
  // translucent picture onto the filled cell would leave a trace of the piece.
  engine->ErasePiece();
  EXPECT_EQ(image, emptyWell);
}

TEST_F(WellTest, TheMarkedLineShowsTheDeletedPictureDuringThePause) {
  struct Case {
    const char* name;
    bool hexagonal;
    Rows before;
    std::vector<std::pair<int, int>> line, others;
  };
  const Case cases[] = {
      {"square row",
       false,
       {"....", "....", "....", "....", "..#.", "####"},
       {{0, 5}, {1, 5}, {2, 5}, {3, 5}},
       {{2, 4}}},
      {"hexagonal line of family A",
       true,
       {". . .", " . . ", ". . .", " . . ", ". # .", " # # ", "# # #"},
       {{0, 6}, {1, 5}, {2, 6}, {3, 5}, {4, 6}},
       {{2, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<GravokRoot> engine;
    if (c.hexagonal)
      engine = Hex(5, 7);
    else
      engine = Classic(4, 6);
    SetWell(*engine, c.before);
    engine->DrawWell();
    Listen(*engine);
    const auto centre = [&](std::pair<int, int> cell) {
      const canvas::Rect r = CellRect(*engine, cell.first, cell.second);
      return image.pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    int pauses = 0;
    onPause = [&] {
      if (++pauses != 1) return;
      for (const auto& cell : c.line) EXPECT_EQ(centre(cell), kDeleted) << cell.first << "," << cell.second;
      for (const auto& cell : c.others) EXPECT_EQ(centre(cell), kFilled) << cell.first << "," << cell.second;
    };
    EXPECT_EQ(engine->RemoveLines(), 1);
    EXPECT_EQ(pauses, 2);
    for (const auto& cell : c.line) EXPECT_NE(centre(cell), kDeleted);
  }
}

TEST_F(WellTest, AtPixelRatioTwoCellsLandAtTheirLogicalPlace) {
  image = PatternCanvas(330, 620, 2);
  square = CellPictures::Make(20, 20, 2);
  auto engine = Classic(4, 6);
  EXPECT_EQ(std::make_pair(engine->CellWidth(), engine->CellHeight()), std::make_pair(20, 20));
  EXPECT_EQ(engine->Background.size(), QSize(160, 240));
  EXPECT_EQ(engine->Background.devicePixelRatio(), 2);
  EXPECT_EQ(engine->Background,
            image.copy(2 * kOriginX, 2 * kOriginY, 160, 240).convertToFormat(QImage::Format_RGB32));

  Place(*engine, 0, 1, 2);  // the square: cells (1,2) (2,2) (1,3) (2,3)
  engine->DrawWell();
  const QImage emptyWell = image;
  engine->DirtyRect = canvas::Rect{};
  engine->DrawPiece();
  const canvas::Rect piece{2 * (kOriginX + 20), 2 * (kOriginY + 40), 2 * (kOriginX + 60),
                           2 * (kOriginY + 80)};
  EXPECT_EQ(ChangedBounds(emptyWell, image), piece);
  EXPECT_EQ(image.pixel(piece.Left, piece.Top), kFilled);
  EXPECT_EQ(image.pixel(piece.Right - 1, piece.Bottom - 1), kFilled);
  EXPECT_EQ(engine->DirtyRect, (canvas::Rect{kOriginX + 20, kOriginY + 40, kOriginX + 60, kOriginY + 80}));
  engine->ErasePiece();
  EXPECT_EQ(image, emptyWell);
}

TEST_F(WellTest, PieceBoundsHoldEveryCellAlsoAboveTheWell) {
  auto classic = Classic(6, 6);
  Place(*classic, 1, 2, 1);
  EXPECT_EQ(classic->PieceBounds(),
            (canvas::Rect{kOriginX + 20, kOriginY + 20, kOriginX + 80, kOriginY + 60}));
  auto hexagonal = Hex(5, 9);
  Place(*hexagonal, 0, 2, 2);  // rows -2 to 4
  EXPECT_EQ(hexagonal->PieceBounds(),
            (canvas::Rect{kOriginX + 45, kOriginY - 26, kOriginX + 75, kOriginY + 78}));
}

}  // namespace
}  // namespace welltest
