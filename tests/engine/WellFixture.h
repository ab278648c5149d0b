// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "engine/Classic.h"
#include "engine/Hex.h"
#include "engine/kit/CellPictures.h"

namespace canvas {
// How a failed comparison shows a rectangle: its corners in pixels.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}
}  // namespace canvas

namespace welltest {

using Rows = std::vector<std::string>;   // a well, top row first
using Texts = std::vector<std::string>;  // recorded events

// The engine kit's plain pictures: solid cell colours, so every pixel tells
// which picture put it there.
using engine::kit::CellPictures;
inline constexpr QRgb kFilled = engine::kit::kFilledColour;
inline constexpr QRgb kEmpty = engine::kit::kEmptyColour;
inline constexpr QRgb kDeleted = engine::kit::kDeletedColour;

// One recorded event; EvRepaint keeps the DirtyRect it reported.
struct Event {
  std::string text;  // "Shift 1", "Repaint", "pause", ...
  canvas::Rect dirty;
};

// Where the tests put the well on the canvas: away from the corner, so a
// forgotten origin shows.
inline constexpr int kOriginX = 7;
inline constexpr int kOriginY = 5;

// A fixture that owns the canvas, the engines' environment (clock and pause)
// and the event log.
// Engines are built on a canvas painted with a pattern whose neighbouring
// pixels all differ, so a misplaced copy of the background shows.
class WellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<GravokRoot> Classic(int cols, int rows, int cellCount = 4, int kindCount = 7);
  std::unique_ptr<GravokRoot> Hex(int cols, int rows, int cellCount = 4, int kindCount = 10);
  // Either engine, drawn with the given pictures at the fixture's origin.
  std::unique_ptr<GravokRoot> Build(engine::CellShape shape, const CellPictures& pictures, int cols, int rows,
                                    int cellCount, int kindCount);
  // Records the engine's events the way the window handles them: the
  // DirtyRect of EvRepaint is taken and emptied.
  void Listen(GravokRoot& engine);
  std::vector<std::string> Logged() const;
  std::vector<std::string> TakeLog();

  std::uint32_t tick = 0;           // the tick count the engines read
  engine::Environment environment;  // reads tick, records each pause
  std::vector<Event> events;
  std::function<void()> onPause;           // runs inside each pause
  std::function<void(EventCode)> onEvent;  // runs after recording an event
  QImage image;
  canvas::Canvas canvas{image};
  CellPictures square = CellPictures::Make(20, 20);
  CellPictures hex = CellPictures::Make(30, 26);
};

QImage PatternCanvas(int width, int height, qreal ratio = 1);

// ASCII wells, row 0 first, column 0 first: '#' filled, '.' empty, ' ' a
// position of the hexagonal grid that is not a cell, '@' (output only) a
// cell of the falling piece.
void SetWell(GravokRoot& engine, const std::vector<std::string>& rows);
std::vector<std::string> Well(const GravokRoot& engine, bool withPiece = true);

// Puts a piece of that kind with its reference cell at (x, y), silently.
void Place(GravokRoot& engine, int kind, int x, int y);
// Puts a piece of the given offsets (as many as CellCount) at (x, y).
void SetPiece(GravokRoot& engine, int x, int y, const std::vector<std::pair<int, int>>& offsets);

// The pixel rectangle of a cell as the engine computes it.
canvas::Rect CellRect(GravokRoot& engine, int column, int row);

// The bounding box of the pixels that differ; empty if none.
canvas::Rect ChangedBounds(const QImage& before, const QImage& after);

}  // namespace welltest
