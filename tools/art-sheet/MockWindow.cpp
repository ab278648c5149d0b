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
#include <vector>

#include "platform/Pictures.h"

namespace {

using platform::RenderPicture;

// The window's layout for Small/Standard (index 0) and Large (index 1).
struct Layout {
  int width, height;
  std::array<QPoint, 6> corners;
  QRect glass;  // left, top, right, bottom as in the window (exclusive edges)
  QPoint bee;
  int closeLeft, hideLeft, helpLeft;
  QPoint menuAnchor;
};
// clang-format off
const Layout kLayouts[2] = {
    {576, 499, {{{144, 0}, {432, 0}, {576, 249}, {432, 499}, {144, 499}, {0, 249}}},
     QRect(QPoint(183, 49), QPoint(393, 465)), {400, 204}, 416, 395, 374, {85, 249}},
    {830, 719, {{{207, 0}, {622, 0}, {830, 359}, {622, 719}, {207, 719}, {0, 359}}},
     QRect(QPoint(265, 67), QPoint(565, 667)), {613, 314}, 606, 585, 564, {85, 359}},
};
// clang-format on

// Well columns x rows and origin, by grid (0 hex, 1 square) and size code.
struct Well {
  int cols, rows;
  QPoint origin;
};
const Well kWells[2][3] = {
    {{7, 31, {206, 49}}, {9, 31, {183, 49}}, {13, 45, {265, 68}}},
    {{8, 20, {208, 57}}, {10, 20, {188, 57}}, {14, 30, {275, 67}}},
};

// Preview rectangles by game type, for Small/Standard and Large.
const QRect kPreview[2][4] = {
    {QRect(QPoint(377, 192), QPoint(593, 321)), QRect(QPoint(365, 179), QPoint(604, 334)),
     QRect(QPoint(405, 177), QPoint(564, 336)), QRect(QPoint(395, 167), QPoint(574, 346))},
    {QRect(QPoint(589, 302), QPoint(805, 431)), QRect(QPoint(578, 289), QPoint(817, 444)),
     QRect(QPoint(618, 287), QPoint(777, 446)), QRect(QPoint(608, 277), QPoint(787, 456))},
};

struct MenuButton {
  const char* picture;
  QPoint offset;
};
const MenuButton kMenu[6] = {{"imgNew", {-24, -63}}, {"imgOption", {-60, -42}}, {"imgScore", {12, -42}},
                             {"imgSound", {-60, 0}}, {"imgPause", {12, 0}},     {"imgDrop", {-24, 21}}};

// Game-type buttons in their row order, with the game type each selects.
const std::pair<const char*, int> kTypeButtons[4] = {
    {"imgHex4", 0}, {"imgClass4", 2}, {"imgHex5", 1}, {"imgClass5", 3}};

bool IsHex(int gameType) { return gameType < 2; }

// Pixel origin of a cell relative to the board's origin.
QPoint CellOrigin(bool hex, int c, int r) {
  return hex ? QPoint((30 * c * 3) / 4, (26 * r) / 2) : QPoint(20 * c, 20 * r);
}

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

using SampleCells = std::vector<std::vector<int>>;

// The cell in column c, row r of a sample well (both in range).
int& CellAt(SampleCells& cells, int c, int r) {
  return cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
}
int CellAt(const SampleCells& cells, int c, int r) {
  return cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
}

// A deterministic stack of honey at the bottom of the well, with holes.
SampleCells SampleWell(bool hex, int cols, int rows, bool fullBottomLine) {
  SampleCells cells(static_cast<std::size_t>(cols), std::vector<int>(static_cast<std::size_t>(rows), 0));
  const int heights[] = {5, 7, 6, 4, 8, 7, 5, 6, 3, 6, 7, 4, 5, 6};
  for (int c = 0; c < cols; ++c) {
    const int cellsHigh = heights[c % 14] + (rows > 31 ? 3 : 0);
    for (int r = rows - 1, n = 0; r >= 0 && n < cellsHigh; --r) {
      if (hex && (c + r) % 2) continue;
      const bool hole = ((c * 7 + r * 3) % 11 == 0) && n > 0;
      CellAt(cells, c, r) = hole ? 0 : 1;
      ++n;
    }
  }
  if (fullBottomLine)
    for (int c = 0; c < cols; ++c) CellAt(cells, c, hex ? rows - 1 - (c % 2) : rows - 1) = 2;
  else if (hex)
    CellAt(cells, cols / 2, rows - 1 - (cols / 2) % 2) = 0;  // one gap keeps the line from being full
  else
    CellAt(cells, cols / 2, rows - 1) = 0;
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

int RoomAtHeight(const Layout& l, int x, int y) {
  const float slope = float(l.corners[2].x() - l.corners[1].x()) / float(l.corners[2].y() - l.corners[1].y());
  const int inset = int((0 + 0.5 * l.height - y) * slope);
  return l.width - x - std::abs(inset);
}

}  // namespace

QImage RenderMockWindow(const MockOptions& o) {
  const int large = o.size == 2 ? 1 : 0;
  const Layout& l = kLayouts[large];
  const bool hex = IsHex(o.gameType);
  const bool tournament = o.tournament;
  const bool preview = o.preview && !tournament;
  const int size = tournament ? 1 : o.size;
  const Well& well = kWells[hex ? 0 : 1][size];
  const qreal r = o.ratio;

  QImage back(qRound(l.width * r), qRound(l.height * r), QImage::Format_ARGB32_Premultiplied);
  back.setDevicePixelRatio(r);
  Painter p(back, r);
  p->drawImage(QPoint(0, 0), RenderPicture("BkGround", QSize(l.width, l.height), r));

  // The well.
  const char* grid = hex ? "Hex" : "Classic";
  const QImage fill = RenderPicture(QString("%1Fill").arg(grid), r);
  const QImage empty = RenderPicture(QString("%1Empty").arg(grid), r);
  const QImage flash = RenderPicture(QString("%1Del").arg(grid), r);
  const auto cells = SampleWell(hex, well.cols, well.rows, o.flashLine);
  for (int row = 0; row < well.rows; ++row)
    for (int c = 0; c < well.cols; ++c) {
      if (hex && (c + row) % 2) continue;
      const int cell = CellAt(cells, c, row);
      const QImage& picture = cell == 2 ? flash : cell ? fill : empty;
      p.Cell(hex, picture, well.origin + CellOrigin(hex, c, row));
    }
  if (!(tournament && o.paused)) {
    const QPoint at = hex ? QPoint(well.cols / 2 + (well.cols / 2) % 2, 8) : QPoint(well.cols / 2 - 1, 4);
    for (QPoint d : hex ? kHexFalling : kSquareFalling)
      p.Cell(hex, fill, well.origin + CellOrigin(hex, at.x() + d.x(), at.y() + d.y()));
  }

  // The preview, or the bee with its pupils.
  const QRect beeRect(l.bee, QSize(150, 106));
  const QRect previewRect = kPreview[large][o.gameType];
  if (preview) {
    const bool five = o.gameType == 1 || o.gameType == 3;
    const auto& piece = hex ? (five ? kHexNext5 : kHexNext) : (five ? kSquareNext5 : kSquareNext);
    QRect bounds;
    for (QPoint d : piece)
      bounds |= QRect(CellOrigin(hex, d.x() + 4, d.y() + 8), hex ? QSize(30, 26) : QSize(20, 20));
    const QPoint shift =
        previewRect.topLeft() + QPoint((previewRect.width() - bounds.width()) / 2 - bounds.left(),
                                       (previewRect.height() - bounds.height()) / 2 - bounds.top());
    for (QPoint d : piece) p.Cell(hex, fill, shift + CellOrigin(hex, d.x() + 4, d.y() + 8));
  } else {
    p->drawImage(l.bee, RenderPicture("Bee", r));
    const QPoint look = o.paused ? QPoint(-3, 3) : QPoint(-2, -1);
    p->drawImage(l.bee + QPoint(45 - 7, 31 - 7) + look, RenderPicture("imEyeLeft", r));
    p->drawImage(l.bee + QPoint(80 - 7, 31 - 7) + look, RenderPicture("imEyeRight", r));
  }

  // The rim, shaded from the colour at the well's top-left corner.
  const QImage sample = back.copy(QRect(l.glass.topLeft() * r, QSize(1, 1)));
  DrawRings(*p, l.corners, sample.pixel(0, 0));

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
    const int left = l.glass.right() + 1 + (RoomAtHeight(l, l.glass.right() + 1, top) - w) / 2;
    p->setFont(stateFont);
    p->drawText(QRect(left, top, w, h), Qt::AlignCenter, text);
  }
  if (o.score > 0) {
    const QString text = QString::number(o.score);
    const QFontMetrics fm(scoreFont);
    const int w = fm.horizontalAdvance(text), h = fm.height();
    const int top = around.bottom() + 1 + 5;
    const int left = l.glass.right() + 1 + (RoomAtHeight(l, l.glass.right() + 1, top + h) - w) / 2;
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
    const QRect g = l.glass;
    const QRect box(g.left() + (g.width() - tw) / 2, g.top() + (g.height() - th) / 2, tw, th);
    p->fillRect(box, Qt::white);
    p->setPen(Qt::black);
    p->setFont(font);
    p->drawText(box, Qt::AlignCenter, text);
  }

  // Buttons: the honeycomb menu, the game types and the window buttons.
  for (int i = 0; i < 6; ++i) {
    int frame = 0;
    if (i == 3 && o.soundOn) frame = 3;
    if (i == 4 && o.paused) frame = 3;
    if (i == 5 && o.cautiousDrop) frame = 3;
    p.Frame(RenderPicture(kMenu[i].picture, r), 4, frame, l.menuAnchor + kMenu[i].offset);
  }
  for (int i = 0; i < 4; ++i) {
    const int left = l.width / 4 + 2 + i * 21;
    p.Frame(RenderPicture(kTypeButtons[i].first, r), 3, kTypeButtons[i].second == o.gameType ? 2 : 0,
            QPoint(left, 16));
  }
  p->drawImage(QPoint(l.closeLeft, 16), RenderPicture("btClose", r));
  p->drawImage(QPoint(l.hideLeft, 16), RenderPicture("btHide", r));
  p->drawImage(QPoint(l.helpLeft, 16), RenderPicture("btHelp", r));
  p->end();

  // What the desktop shows outside the hexagon.
  QImage shot(back.size(), QImage::Format_ARGB32_Premultiplied);
  shot.setDevicePixelRatio(r);
  shot.fill(QColor(0x3b, 0x40, 0x46));
  QPainter s(&shot);
  s.setClipRegion(QRegion(QPolygon(QList<QPoint>(l.corners.begin(), l.corners.end())), Qt::WindingFill));
  s.drawImage(QPoint(0, 0), back);
  s.end();
  return shot;
}
