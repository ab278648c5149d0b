// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WellFixture.h"

#include <QPainter>

#include "engine/Factory.h"

namespace welltest {

// Sets up the ground the engine tests stand on: a patterned canvas, a clock and pause under the
// test's control, engines of either grid, and a log of what they report. SetUp must fill the
// environment before an engine is built, and Listen is called once a well and piece are arranged,
// so that the log holds just the action under test. The free functions translate between ASCII
// wells and engine cells, put pieces in place and measure changed pixels.
QImage PatternCanvas(int width, int height, qreal ratio) {
  QImage pattern(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
  // Red changes with each step to the right and green with each step down. The three periods
  // differ, so where red starts again at column 251 blue does not: pixel (251, 0) has blue 12,
  // pixel (0, 0) has 0.
  for (int y = 0; y < pattern.height(); ++y)
    for (int x = 0; x < pattern.width(); ++x) pattern.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
  // Set after the pixels are written: the loop counts device pixels, while painters then see the
  // logical size.
  pattern.setDevicePixelRatio(ratio);
  return pattern;
}

void WellTest::SetUp() {
  image = PatternCanvas(330, 620);
  environment = {.Clock = [this] { return tick; },
                 .Pause =
                     [this] {
                       // Logged before the hook runs, so a hook that reads the log finds its own
                       // pause there.
                       events.push_back({"pause", {}});
                       if (onPause) onPause();
                     }};
  // The phase belongs to the class, not to an engine, so it would carry over from one test to the
  // next. TearDown resets it again for tests outside this fixture.
  GravokHex::ResetZigzagPhase();
}

void WellTest::TearDown() { GravokHex::ResetZigzagPhase(); }

std::unique_ptr<GravokRoot> WellTest::Classic(int cols, int rows, int cellCount, int kindCount) {
  return Build(engine::CellShape::Square, square, cols, rows, cellCount, kindCount);
}

std::unique_ptr<GravokRoot> WellTest::Hex(int cols, int rows, int cellCount, int kindCount) {
  return Build(engine::CellShape::Hexagonal, hex, cols, rows, cellCount, kindCount);
}

std::unique_ptr<GravokRoot> WellTest::Build(engine::CellShape shape, const CellPictures& pictures, int cols,
                                            int rows, int cellCount, int kindCount) {
  // The pictures go in by address, so a caller with its own set should keep it alive as long as
  // the engine.
  return engine::MakeEngine(environment, canvas,
                            {shape,
                             cols,
                             rows,
                             cellCount,
                             kindCount,
                             {&pictures.Filled, &pictures.Empty, &pictures.Deleted},
                             kOriginX,
                             kOriginY});
}

namespace {

std::string Describe(EventCode code, std::int32_t argument) {
  switch (code) {
    case EventCode::EvRepaint: return "Repaint";
    case EventCode::EvLinesRemoved: return "LinesRemoved " + std::to_string(argument);
    case EventCode::EvShift: return "Shift " + std::to_string(argument);
    case EventCode::EvFall: return "Fall " + std::to_string(argument);
    case EventCode::EvRotate: return "Rotate " + std::to_string(argument);
    case EventCode::EvNewPiece: return "NewPiece " + std::to_string(argument);
    case EventCode::EvNewGame: return "NewGame";
    case EventCode::EvGameOver: return "GameOver";
  }
  // Reached for a value outside the enumeration, which then shows as its number in a failed
  // comparison.
  return "code " + std::to_string(static_cast<int>(code));
}

}  // namespace

void WellTest::Listen(GravokRoot& engine) {
  engine.OnEvent = [this](GravokRoot& sender, EventCode code, std::int32_t argument) {
    // The rectangle is copied before the next line empties it. Without that emptying, a later
    // repaint would report the earlier area too.
    events.push_back({Describe(code, argument), sender.DirtyRect});
    if (code == EventCode::EvRepaint) sender.DirtyRect = canvas::Rect{};
    if (onEvent) onEvent(code);
  };
}

std::vector<std::string> WellTest::Logged() const {
  std::vector<std::string> texts;
  for (const Event& event : events) texts.push_back(event.text);
  return texts;
}

// Empties the log, rectangles included. A test that checks dirty areas reads events first.
std::vector<std::string> WellTest::TakeLog() {
  auto texts = Logged();
  events.clear();
  return texts;
}

namespace {

bool IsHexGrid(const GravokRoot& engine) { return dynamic_cast<const GravokHex*>(&engine) != nullptr; }

bool ValidCell(const GravokRoot& engine, int column, int row) {
  // On the hexagonal grid column and row must be both even or both odd: (3, 1) is a cell, (3, 2)
  // is not.
  return !IsHexGrid(engine) || ((column ^ row) & 1) == 0;
}

}  // namespace

// A failed ASSERT leaves this function but not the calling test, and the rows before it stay
// written.
void SetWell(GravokRoot& engine, const std::vector<std::string>& rows) {
  ASSERT_EQ(static_cast<int>(rows.size()), engine.Rows);
  for (int r = 0; r < engine.Rows; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    ASSERT_EQ(static_cast<int>(row.size()), engine.Cols) << "row " << r;
    for (int c = 0; c < engine.Cols; ++c) {
      const char ch = row[static_cast<std::size_t>(c)];
      ASSERT_EQ(ch == ' ', !ValidCell(engine, c, r)) << "row " << r << " column " << c;
      engine.Cells[c][r] = ch == '#' ? 1 : 0;
    }
  }
}

std::vector<std::string> Well(const GravokRoot& engine, bool withPiece) {
  std::vector<std::string> rows;
  for (int r = 0; r < engine.Rows; ++r) {
    std::string row;
    for (int c = 0; c < engine.Cols; ++c)
      row += !ValidCell(engine, c, r) ? ' ' : engine.Cells[c][r] ? '#' : '.';
    rows.push_back(row);
  }
  // Drawn last, so the piece hides filled cells under it. Its cells outside the well, such as
  // those above row 0, are left out.
  for (int i = 0; withPiece && i < engine.CellCount; ++i) {
    const int c = engine.PieceX + engine.CellX[i];
    const int r = engine.PieceY + engine.CellY[i];
    if (c >= 0 && c < engine.Cols && r >= 0 && r < engine.Rows)
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '@';
  }
  return rows;
}

void Place(GravokRoot& engine, int kind, int x, int y) {
  auto handler = std::move(engine.OnEvent);
  // A moved-from std::function may still hold something, so it is emptied explicitly to keep the
  // spawn out of the log.
  engine.OnEvent = nullptr;
  engine.SpawnPiece(kind);
  engine.OnEvent = std::move(handler);
  // Set after the spawn, which puts the piece at its starting position.
  engine.PieceX = x;
  engine.PieceY = y;
}

void SetPiece(GravokRoot& engine, int x, int y, const std::vector<std::pair<int, int>>& offsets) {
  // The kind stays what it was; a test that depends on it calls Place first.
  ASSERT_EQ(static_cast<int>(offsets.size()), engine.CellCount);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    engine.CellX[i] = offsets[i].first;
    engine.CellY[i] = offsets[i].second;
  }
  engine.PieceX = x;
  engine.PieceY = y;
}

canvas::Rect CellRect(GravokRoot& engine, int column, int row) {
  const QPoint p = engine.CellOrigin(column, row);
  return {p.x(), p.y(), p.x() + engine.CellWidth(), p.y() + engine.CellHeight()};
}

canvas::Rect ChangedBounds(const QImage& before, const QImage& after) {
  QRect bounds;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
  return canvas::Rect::FromQRect(bounds);
}

}  // namespace welltest
