// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MockWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas/Canvas.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "pictures/Pictures.h"
#include "window/geometry/Layout.h"

namespace {

using engine::CellShape;
using engine::GameTypeSetup;
using engine::kGameTypes;
using engine::WellSize;
using engine::WellSizeOf;

using pictures::RenderPicture;

// The cell pictures of one grid: filled, empty, flashing in a removal.
struct CellPictures {
  QImage fill, empty, flash;
};

// One of the game's own boards, asked only for its geometry, so that board
// sizes and cell places follow from the same arithmetic as in the game. The
// cell pictures must outlive the board.
std::unique_ptr<GravokRoot> NewBoard(canvas::Canvas& canvas, CellShape grid, WellSize size, int cellCount,
                                     const CellPictures& cells) {
  // A still clock: the boards are only measured and drawn on, never played.
  const engine::Environment still{[] { return 0u; }, {}};
  return engine::MakeEngine(still, canvas,
                            {grid,
                             size.Cols,
                             size.Rows,
                             cellCount,
                             engine::MaxKindCount(grid),
                             {&cells.fill, &cells.empty, &cells.flash}});
}

QSize BoardSize(const GravokRoot& board) { return {board.BoardWidth(), board.BoardHeight()}; }

QString CellPictureStem(CellShape grid) {
  return grid == CellShape::Hexagonal ? QStringLiteral("Hex") : QStringLiteral("Classic");
}

CellPictures CellsOf(CellShape grid, qreal ratio) {
  const QString stem = CellPictureStem(grid);
  return {RenderPicture(stem + "Fill", ratio), RenderPicture(stem + "Empty", ratio),
          RenderPicture(stem + "Del", ratio)};
}

// The window's layout for a well size, as the window computes it: from the
// larger of the two grids' wells.
WindowLayout LayoutFor(int sizeCode) {
  return WindowLayoutAt(sizeCode, pictures::PictureSize(CellPictureStem(CellShape::Hexagonal) + "Fill"),
                        pictures::PictureSize(CellPictureStem(CellShape::Square) + "Fill"),
                        pictures::PictureSize("btClose"), pictures::PictureSize("Bee"));
}

// The honeycomb's pictures, in the order of kMenuButtonOffsets.
const char* const kMenuPictures[6] = {"imgNew", "imgOption", "imgScore", "imgSound", "imgPause", "imgDrop"};

// Game-type buttons in their row order, with the game type each selects.
const std::pair<const char*, int> kTypeButtons[4] = {
    {"imgHex4", 0}, {"imgClass4", 2}, {"imgHex5", 1}, {"imgClass5", 3}};

// Pixel origin of a cell on the board. The sample cells all lie where a
// hexagonal grid has cells, so the board never moves one.
QPoint CellOrigin(GravokRoot& board, int c, int r) { return board.CellOrigin(c, r); }

QPolygon HexClip(QPoint p) {
  return QPolygon({p + QPoint(7, 0), p + QPoint(22, 0), p + QPoint(30, 13), p + QPoint(22, 26),
                   p + QPoint(7, 26), p + QPoint(0, 13)});
}

class Painter {
 public:
  Painter(QImage& target, qreal ratio) : painter_(&target), ratio_(ratio) {}
  QPainter& operator*() { return painter_; }
  QPainter* operator->() { return &painter_; }

  void Frame(const QImage& strip, int frames, int frame, QPoint at) {
    const QSizeF logical = strip.deviceIndependentSize();
    const qreal w = logical.width() / frames;
    painter_.drawImage(QRectF(at, QSizeF(w, logical.height())), strip,
                       QRectF(frame * w * ratio_, 0, w * ratio_, logical.height() * ratio_));
  }
  // Qt 6.4's raster engine ignores a non-rectangular clip region set after
  // setClipping(false), so every clip here lives between save and restore.
  void Cell(bool hex, const QImage& picture, QPoint at) {
    painter_.save();
    if (hex) painter_.setClipRegion(QRegion(HexClip(at)));
    painter_.drawImage(at, picture);
    painter_.restore();
  }

 private:
  QPainter painter_;
  qreal ratio_;
};

// The state of every cell of the sample well: 0 empty, 1 filled, 2 in a
// removal's flash.
class SampleCells {
 public:
  SampleCells(int cols, int rows) : rows_(rows), states_(static_cast<std::size_t>(cols * rows), 0) {}
  int& operator()(int c, int r) { return states_[Index(c, r)]; }
  int operator()(int c, int r) const { return states_[Index(c, r)]; }

 private:
  std::size_t Index(int c, int r) const {
    return static_cast<std::size_t>(c) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(r);
  }

  int rows_;
  std::vector<int> states_;
};

// A deterministic stack of honey at the bottom of the well, with holes.
SampleCells SampleWell(bool hex, int cols, int rows, bool fullBottomLine) {
  SampleCells cells(cols, rows);
  const int heights[] = {5, 7, 6, 4, 8, 7, 5, 6, 3, 6, 7, 4, 5, 6};
  for (int c = 0; c < cols; ++c) {
    const int cellsHigh = heights[c % 14] + (rows > 31 ? 3 : 0);
    for (int r = rows - 1, n = 0; r >= 0 && n < cellsHigh; --r) {
      if (hex && (c + r) % 2) continue;
      const bool hole = ((c * 7 + r * 3) % 11 == 0) && n > 0;
      cells(c, r) = hole ? 0 : 1;
      ++n;
    }
  }
  if (fullBottomLine)
    for (int c = 0; c < cols; ++c) cells(c, hex ? rows - 1 - (c % 2) : rows - 1) = 2;
  else if (hex)
    cells(cols / 2, rows - 1 - (cols / 2) % 2) = 0;  // one gap keeps the line from being full
  else
    cells(cols / 2, rows - 1) = 0;
  return cells;
}

// Cells of the falling piece and of the preview piece, as offsets.
const std::vector<QPoint> kHexFalling = {{0, 0}, {0, -2}, {0, 2}, {1, -1}};
const std::vector<QPoint> kHexNext = {{0, 0}, {1, -1}, {0, -2}, {-1, -1}};
const std::vector<QPoint> kHexNext5 = {{-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}};
const std::vector<QPoint> kSquareFalling = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}};
const std::vector<QPoint> kSquareNext = {{0, 0}, {-1, 0}, {1, 0}, {1, 1}};
const std::vector<QPoint> kSquareNext5 = {{0, 0}, {1, 0}, {1, -1}, {-1, 0}, {-2, 0}};

void DrawRings(QPainter& p, const std::array<QPoint, 6>& corners, QRgb sampled) {
  // Five rings inside the edge, each 9 more green and blue than the one
  // outside it, as the window draws them.
  QPolygon outer(QList<QPoint>(corners.begin(), corners.end()));
  int g = qGreen(sampled), b = qBlue(sampled);
  for (int d = 1; d <= 9; d += 2) {
    float x = float(d / std::sqrt(3.0)), y = float(d);
    QPolygon inner;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      if (i > 0) {
        const float a = 1.0471976f;
        const float nx = x * std::cos(a) - y * std::sin(a);
        const float ny = x * std::sin(a) + y * std::cos(a);
        x = nx, y = ny;
      }
      inner << corners[i] + QPoint(int(x), int(y));
    }
    g += 9, b += 9;
    p.save();
    p.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    p.fillRect(QRect(0, 0, 2000, 2000), QColor(qRed(sampled), g & 0xff, b & 0xff));
    p.restore();
    outer = inner;
  }
}

}  // namespace

QSize MockWindowSize(int size) {
  const WindowLayout layout = LayoutFor(size);
  return {layout.Width, layout.Height};
}

QImage RenderMockWindow(const MockOptions& o) {
  const GameTypeSetup& type = kGameTypes[static_cast<std::size_t>(o.gameType)];
  const bool hex = type.Grid == CellShape::Hexagonal;
  const bool tournament = o.tournament;
  const bool preview = o.preview && !tournament;
  const int size = tournament ? 1 : o.size;  // tournaments are played in the Standard glass
  const qreal r = o.ratio;

  QImage scratch(1, 1, QImage::Format_RGB32);
  canvas::Canvas scratchCanvas(scratch);
  const WindowLayout l = LayoutFor(size);
  const QRect glass = l.GlassRect.ToQRect();
  const CellPictures pictures = CellsOf(type.Grid, r);
  const WellSize wellSize = WellSizeOf(type.Grid, size);
  const auto well = NewBoard(scratchCanvas, type.Grid, wellSize, type.CellCount, pictures);
  const QPoint wellOrigin = CentredOrigin(l.GlassRect, BoardSize(*well));
  well->OriginX = wellOrigin.x();
  well->OriginY = wellOrigin.y();

  QImage back(qRound(l.Width * r), qRound(l.Height * r), QImage::Format_ARGB32_Premultiplied);
  back.setDevicePixelRatio(r);
  Painter p(back, r);
  p->drawImage(QPoint(0, 0), RenderPicture("BkGround", QSize(l.Width, l.Height), r));

  // The well.
  const QImage& fill = pictures.fill;
  const auto cells = SampleWell(hex, wellSize.Cols, wellSize.Rows, o.flashLine);
  for (int row = 0; row < wellSize.Rows; ++row)
    for (int c = 0; c < wellSize.Cols; ++c) {
      if (hex && (c + row) % 2) continue;
      const QImage& picture = cells(c, row) == 2 ? pictures.flash : cells(c, row) ? fill : pictures.empty;
      p.Cell(hex, picture, CellOrigin(*well, c, row));
    }
  if (!(tournament && o.paused)) {
    const int cols = wellSize.Cols;
    const QPoint at = hex ? QPoint(cols / 2 + (cols / 2) % 2, 8) : QPoint(cols / 2 - 1, 4);
    for (QPoint d : hex ? kHexFalling : kSquareFalling)
      p.Cell(hex, fill, CellOrigin(*well, at.x() + d.x(), at.y() + d.y()));
  }

  // The preview, or the bee with its pupils.
  const QRect beeRect(l.Bee, pictures::PictureSize("Bee"));
  const auto next =
      NewBoard(scratchCanvas, type.Grid, {type.PreviewBoard, type.PreviewBoard}, type.CellCount, pictures);
  const QSize cell(next->CellWidth(), next->CellHeight());
  const QRect previewRect = PreviewRectOf(l, BoardSize(*next), cell).ToQRect();
  if (preview) {
    const bool five = type.CellCount == 5;
    const auto& piece = hex ? (five ? kHexNext5 : kHexNext) : (five ? kSquareNext5 : kSquareNext);
    QRect bounds;
    for (QPoint d : piece) bounds |= QRect(CellOrigin(*next, d.x() + 4, d.y() + 8), cell);
    const QPoint shift =
        previewRect.topLeft() + QPoint((previewRect.width() - bounds.width()) / 2 - bounds.left(),
                                       (previewRect.height() - bounds.height()) / 2 - bounds.top());
    for (QPoint d : piece) p.Cell(hex, fill, shift + CellOrigin(*next, d.x() + 4, d.y() + 8));
  } else {
    p->drawImage(l.Bee, RenderPicture("Bee", r));
    const QPoint look = o.paused ? QPoint(-3, 3) : QPoint(-2, -1);
    p->drawImage(l.Bee + QPoint(45 - 7, 31 - 7) + look, RenderPicture("imEyeLeft", r));
    p->drawImage(l.Bee + QPoint(80 - 7, 31 - 7) + look, RenderPicture("imEyeRight", r));
  }

  // The rim, shaded from the colour at the well's top-left corner.
  const QImage sample = back.copy(QRect(glass.topLeft() * r, QSize(1, 1)));
  DrawRings(*p, l.Corners, sample.pixel(0, 0));

  // Labels.
  QFont scoreFont("Liberation Sans");
  scoreFont.setPixelSize(24);
  scoreFont.setBold(true);
  QFont stateFont("Liberation Sans");
  stateFont.setPixelSize(16);
  const QRect around = preview ? previewRect : beeRect;
  p->setPen(QColor(0x80, 0, 0));
  {
    const QString text = tournament ? "Tournament" : "Training";
    const QFontMetrics fm(stateFont);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    const int top = around.top() - h - 5;
    const int left = l.GlassRect.Right + (RoomAtHeight(l, l.GlassRect.Right, top) - w) / 2;
    p->setFont(stateFont);
    p->drawText(QRect(left, top, w, h), Qt::AlignCenter, text);
  }
  if (o.score > 0) {
    const QString text = QString::number(o.score);
    const QFontMetrics fm(scoreFont);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    const int top = around.bottom() + 1 + 5;
    const int left = l.GlassRect.Right + (RoomAtHeight(l, l.GlassRect.Right, top + h) - w) / 2;
    p->setFont(scoreFont);
    p->drawText(QRect(left, top, w, h), Qt::AlignCenter, text);
  }

  // Pause text over the well, on the canvas's white brush.
  if (o.paused) {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    const QString text = "PAUSED";
    const int tw = fm.horizontalAdvance(text), th = fm.height();
    const QRect& g = glass;
    const QRect box(g.left() + (g.width() - tw) / 2, g.top() + (g.height() - th) / 2, tw, th);
    p->fillRect(box, Qt::white);
    p->setPen(Qt::black);
    p->setFont(font);
    p->drawText(box, Qt::AlignCenter, text);
  }

  // Buttons: the honeycomb menu, the game types and the window buttons.
  for (std::size_t i = 0; i < kMenuButtonOffsets.size(); ++i) {
    int frame = 0;
    if (i == 3 && o.soundOn) frame = 3;
    if (i == 4 && o.paused) frame = 3;
    if (i == 5 && o.cautiousDrop) frame = 3;
    p.Frame(RenderPicture(kMenuPictures[i], r), 4, frame, l.MenuAnchor + kMenuButtonOffsets[i]);
  }
  const auto lefts = TypeButtonLefts(l, pictures::PictureSize(kTypeButtons[0].first).width() / 3);
  for (std::size_t i = 0; i < lefts.size(); ++i)
    p.Frame(RenderPicture(kTypeButtons[i].first, r), 3, kTypeButtons[i].second == o.gameType ? 2 : 0,
            QPoint(lefts[i], l.HelpButton.y()));
  p->drawImage(l.CloseButton, RenderPicture("btClose", r));
  p->drawImage(l.HideButton, RenderPicture("btHide", r));
  p->drawImage(l.HelpButton, RenderPicture("btHelp", r));
  p->end();

  // What the desktop shows outside the hexagon.
  QImage shot(back.size(), QImage::Format_ARGB32_Premultiplied);
  shot.setDevicePixelRatio(r);
  shot.fill(QColor(0x3b, 0x40, 0x46));
  QPainter s(&shot);
  s.setClipRegion(QRegion(QPolygon(QList<QPoint>(l.Corners.begin(), l.Corners.end())), Qt::WindingFill));
  s.drawImage(QPoint(0, 0), back);
  s.end();
  return shot;
}
