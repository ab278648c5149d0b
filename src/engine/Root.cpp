// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Root.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "canvas/FreshImage.h"
#include "engine/Clamp.h"
#include "engine/GridRules.h"
#include "engine/RandomSequence.h"

using engine::ClampInt;
using engine::FitsInt;

// Leaves Grid null and Cols and Rows at 0, so no cell counts as inside the well until BuildWell
// has run from the variant's constructor.
GravokRoot::GravokRoot(const engine::Environment& environment, canvas::Canvas& canvas, const QImage* filled,
                       const QImage* empty, const QImage* deleted)
    : Canvas(&canvas),
      FilledPicture(filled),
      EmptyPicture(empty),
      DeletedPicture(deleted),
      environment_(environment) {
  // Labels has no initializer of its own. The array is contiguous, so one flat fill covers every
  // column, including those beyond Cols.
  std::fill(&Labels[0][0], &Labels[0][0] + std::ptrdiff_t{MaxCols} * MaxRows, -1);
}

GravokRoot::~GravokRoot() = default;

void GravokRoot::BuildWell(const VariantStart& variant, int originX, int originY, int cols, int rows) {
  Grid = variant.Rules;
  // InWell reads this copy instead of Grid, so the two must change together.
  hexagonal_ = Grid->Hexagonal;
  KindCount = variant.KindCount;
  // Must be set before SpawnPiece: LoadShape copies only as many offsets as CellCount allows.
  CellCount = 4;
  OriginX = originX;
  OriginY = originY;
  Cols = cols;
  Rows = rows;
  SeedFromClock();
  // FirstKinds must be above 0, since it is the divisor here.
  const int kind = engine::Rand() % variant.FirstKinds;
  NextKind = kind;
  SpawnPiece(kind);  // the variant's: called from its constructor
  // Clears the whole storage, not just Cols x Rows, so raising Cols or Rows later uncovers no
  // stale cells.
  for (auto& column : Cells)
    for (auto& cell : column) cell = 0;
  // Needs the origin and the board size, so it comes after the geometry is set.
  CaptureBackground();
  Lines = 0;
  Score = 0;
  GameOver = false;
  DirtyRect = canvas::Rect{};
  Diagonal = variant.Diagonal;
}

// ---- base behaviour of the virtual operations ----

namespace {

// A picture's size in logical pixels; 0 when there is no picture.
int LogicalSize(const QImage* picture, bool width) {
  if (picture == nullptr || picture->isNull()) return 0;
  const int pixels = width ? picture->width() : picture->height();
  // Example: 48 pixels at ratio 1.5 are 32 logical pixels; 50 pixels give 33.3, rounded to 33.
  const double ratio = picture->devicePixelRatio();
  // Asked for every cell drawn: the common ratio of 1 needs no rounding.
  return ratio == 1 ? pixels : static_cast<int>(std::lround(pixels / ratio));
}

}  // namespace

// Empty and deleted cells take the filled picture's size too. Without that picture each cell box
// is empty.
int GravokRoot::CellWidth() const { return LogicalSize(FilledPicture, true); }
QSize GravokRoot::CellSizeOf(const QImage* filledPicture) {
  return {LogicalSize(filledPicture, true), LogicalSize(filledPicture, false)};
}
int GravokRoot::CellHeight() const { return LogicalSize(FilledPicture, false); }
QPoint GravokRoot::CellOrigin(int&, int&) { return QPoint(OriginX, OriginY); }
void GravokRoot::BeginCell(int, int) {}
void GravokRoot::EndPaint() {}
void GravokRoot::SpawnPiece(int) {}
// The result 0 means that nothing moved, as in the shared move operations.
int GravokRoot::MoveSideways(int) { return 0; }
int GravokRoot::MoveDown(int) { return 0; }
int GravokRoot::Rotate(int) { return 0; }
int GravokRoot::RemoveLines() { return 0; }
int GravokRoot::LabelGroup(int, int, int) { return 0; }

void GravokRoot::Pause() {
  if (environment_.Pause) environment_.Pause();
}

// ---- the well's cells ----

void GravokRoot::SetCell(Coord column, Coord row, std::int32_t value) {
  // Land relies on this test: cells of a landed piece that are still above row 0 are dropped here.
  if (InWell(column, row)) Cells[column][row] = value;
}

// In a hexagonal well with Rows 21, column 0 ends at row 20 and column 1 at row 19, both of
// matching parity.
GravokRoot::Coord GravokRoot::BottomRow(Coord column) const { return Coord(Rows) - 1 - TopRow(column); }

int GravokRoot::PieceCellCount() const { return std::clamp<int>(CellCount, 0, MaxPieceCells); }

int GravokRoot::ShapeCount() const {
  const int tableSize = Grid ? static_cast<int>(Grid->Shapes.size()) : 1;
  // The lower limit of 1 keeps LoadShape's last index, count - 1, from going negative. The table
  // must hold at least one shape.
  return std::clamp<int>(KindCount, 1, tableSize);
}

void GravokRoot::ClearWell() {
  const int cols = std::clamp<int>(Cols, 0, MaxCols);
  const int rows = std::clamp<int>(Rows, 0, MaxRows);
  for (int c = 0; c < cols; ++c) std::fill(Cells[c], Cells[c] + rows, 0);
  DrawWell();
}

// ---- pixel geometry ----

GravokRoot::Box GravokRoot::WellBox() const {
  return {OriginX, OriginY, Coord(OriginX) + BoardWidth(), Coord(OriginY) + BoardHeight()};
}

// The rectangle of cell (column, row); false when the cell cannot even be
// addressed. The hexagonal grid may move the column on (drawColumn).
bool GravokRoot::CellBox(Coord column, Coord row, int& drawColumn, QPoint& origin, Box& box) {
  // CellOrigin takes int references, so wider coordinates are refused before the casts.
  if (!FitsInt(column) || !FitsInt(row)) return false;
  drawColumn = static_cast<int>(column);
  int drawRow = static_cast<int>(row);
  origin = CellOrigin(drawColumn, drawRow);
  box = {origin.x(), origin.y(), Coord(origin.x()) + CellWidth(), Coord(origin.y()) + CellHeight()};
  return true;
}

canvas::Rect GravokRoot::ToRect(const Box& box) {
  const canvas::Rect rect{ClampInt(box.Left), ClampInt(box.Top), ClampInt(box.Right), ClampInt(box.Bottom)};
  return rect.IsEmpty() ? canvas::Rect{} : rect;
}

// ---- drawing ----

template <typename PaintCell>
void GravokRoot::PaintRowCells(int row, const Box& well, PaintCell paint) {
  const int cols = std::clamp<int>(Cols, 0, MaxCols);
  for (int c = 0; c < cols; ++c) {
    int column = c;
    QPoint origin;
    Box cell;
    // The result can be ignored: both coordinates are already ints, so the cell can be addressed.
    CellBox(c, row, column, origin, cell);
    if (column >= cols) break;
    // Continues from the column CellOrigin chose. If 0 was moved on to 1, the loop goes on with 2;
    // without this, column 1 would be painted twice. It stands before the Within test so that
    // skipped cells advance too.
    c = std::max(c, column);
    if (!cell.Within(well)) continue;
    BeginCell(c, row);
    paint(c, origin, cell);
  }
}

void GravokRoot::DrawWell() {
  if (!DrawEnabled) return;
  const canvas::Canvas::Batch batch(*Canvas);
  const Box well = WellBox();
  const canvas::Rect wellRect = ToRect(well);
  // Background holds only the well, so its source rectangle starts at 0, 0. It goes down first,
  // wiping the old cells before the pictures are drawn.
  Canvas->CopyRect(wellRect, Background, canvas::Rect{0, 0, BoardWidth(), BoardHeight()});
  const int rows = std::clamp<int>(Rows, 0, MaxRows);
  for (int r = 0; r < rows; ++r) {
    PaintRowCells(r, well, [this, r](int column, QPoint origin, const Box&) {
      const QImage* picture = CellAt(column, r) ? FilledPicture : EmptyPicture;
      if (picture) Canvas->Draw(origin.x(), origin.y(), *picture);
    });
  }
  // Assigned rather than joined, because the well's rectangle already contains every cell painted
  // above.
  DirtyRect = wellRect;
  EndPaint();
}

template <typename PaintCell>
void GravokRoot::PaintPieceCells(PaintCell paint) {
  const canvas::Canvas::Batch batch(*Canvas);
  const Box well = WellBox();
  const int count = PieceCellCount();
  for (int i = 0; i < count; ++i) {
    int column = 0;
    QPoint origin;
    Box cell;
    if (!CellBox(Coord(PieceX) + CellX[i], Coord(PieceY) + CellY[i], column, origin, cell)) continue;
    // A piece may reach above the well; cells not wholly inside are neither painted nor added to
    // DirtyRect.
    if (!cell.Within(well)) continue;
    // Grows across calls: erasing a cell at x 40..60 and drawing it at 60..80 leaves 40..80, so
    // one repaint covers both the old and the new place.
    DirtyRect = canvas::Union(DirtyRect, ToRect(cell));
    BeginCell(column, static_cast<int>(Coord(PieceY) + CellY[i]));
    paint(origin, cell);
  }
  EndPaint();
}

void GravokRoot::DrawPiece() {
  if (!DrawEnabled) return;
  PaintPieceCells([this](QPoint origin, const Box&) {
    if (FilledPicture) Canvas->Draw(origin.x(), origin.y(), *FilledPicture);
  });
}

// Works from the current position and offsets, so it must run before they change, as FinishMove
// does. It paints the cells as empty without looking at Cells.
void GravokRoot::ErasePiece() {
  if (!DrawEnabled) return;
  PaintPieceCells([this](QPoint origin, const Box& cell) {
    const canvas::Rect rect = ToRect(cell);
    // Canvas positions become Background positions by taking off the origin: with OriginX 100, a
    // cell at x 130 is restored from x 30.
    Canvas->CopyRect(rect, Background,
                     canvas::Rect{ClampInt(cell.Left - OriginX), ClampInt(cell.Top - OriginY),
                                  ClampInt(cell.Right - OriginX), ClampInt(cell.Bottom - OriginY)});
    if (EmptyPicture) Canvas->Draw(origin.x(), origin.y(), *EmptyPicture);
  });
}

// Changes only the picture. Cells stay filled until RemoveLine, so LineFull still finds the line
// after marking.
void GravokRoot::MarkLineDeleted(int row) {
  if (!DrawEnabled || DeletedPicture == nullptr) return;
  const canvas::Canvas::Batch batch(*Canvas);
  PaintRowCells(row, WellBox(), [this](int, QPoint origin, const Box& cell) {
    DirtyRect = canvas::Union(DirtyRect, ToRect(cell));
    Canvas->CopyRect(ToRect(cell), Background,
                     canvas::Rect{ClampInt(cell.Left - OriginX), ClampInt(cell.Top - OriginY),
                                  ClampInt(cell.Right - OriginX), ClampInt(cell.Bottom - OriginY)});
    Canvas->Draw(origin.x(), origin.y(), *DeletedPicture);
  });
  EndPaint();
}

// Call it while the well's area of the canvas shows no cells, since whatever is there becomes the
// background that erasing restores.
void GravokRoot::CaptureBackground() {
  const int width = BoardWidth();
  const int height = BoardHeight();
  const QImage& canvas = Canvas->Image();
  const double ratio = canvas.isNull() ? 1.0 : canvas.devicePixelRatio();
  const double pixelWidth = width * ratio;
  const double pixelHeight = height * ratio;
  // Larger than any screen: such a well cannot be shown, so nothing is kept.
  constexpr double kLargest = 1 << 15;
  // The limits are tested on doubles, before rounding to int. A width of 200 at ratio 1.5 needs
  // 300 pixels.
  if (width > 0 && height > 0 && pixelWidth <= kLargest && pixelHeight <= kLargest) {
    const QSize pixels(static_cast<int>(std::lround(pixelWidth)), static_cast<int>(std::lround(pixelHeight)));
    // A board placed afresh keeps its size: the picture it kept is written
    // over, not made again.
    if (Background.size() != pixels || Background.format() != QImage::Format_RGB32)
      Background = canvas::FreshImage(pixels, QImage::Format_RGB32);
    // Set before the copy, so the kept picture has the canvas's ratio and the same logical size as
    // the well.
    Background.setDevicePixelRatio(ratio);
    // A reused picture still holds its old pixels; any part the copy does not cover stays black
    // instead.
    Background.fill(Qt::black);
    canvas::Canvas copy(Background);
    copy.CopyRect(
        canvas::Rect{0, 0, width, height}, canvas,
        canvas::Rect{OriginX, OriginY, ClampInt(Coord(OriginX) + width), ClampInt(Coord(OriginY) + height)});
  } else {
    Background = QImage();
  }
  DirtyRect = canvas::Rect{};
}

// Unlike the painting methods, this also counts cells outside the well. With no cells the result
// is the empty rectangle.
canvas::Rect GravokRoot::PieceBounds() {
  canvas::Rect bounds;
  const int count = PieceCellCount();
  for (int i = 0; i < count; ++i) {
    int column = 0;
    QPoint origin;
    Box cell;
    if (CellBox(Coord(PieceX) + CellX[i], Coord(PieceY) + CellY[i], column, origin, cell))
      bounds = canvas::Union(bounds, ToRect(cell));
  }
  return bounds;
}
