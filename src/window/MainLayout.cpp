// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's shape, layout and drawing: ApplySettings builds the
// engines and places everything, the paint handler copies from BackBuffer.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>
#include <cmath>
#include <utility>

#include "canvas/FreshImage.h"
#include "components/Eyes.h"
#include "components/imagebtn.h"
#include "desktop/WindowSystem.h"
#include "desktop/X11Keys.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"
#include "window/MainWindow.h"

namespace {

// The pictures the window takes as it is made (LoadPictures, then the window
// buttons), in that order: those unpacked ahead for its first frame.
constexpr const char* kWindowPictures[] = {"Bee",
                                           "imEyeLeft",
                                           "imEyeRight",
                                           "HexFill",
                                           "HexEmpty",
                                           "HexDel",
                                           "HexEmptyPreview",
                                           "ClassicFill",
                                           "ClassicEmpty",
                                           "ClassicDel",
                                           "ClassicEmptyPreview",
                                           "imgNew",
                                           "imgDrop",
                                           "imgOption",
                                           "imgPause",
                                           "imgSound",
                                           "imgScore",
                                           "imgHex4",
                                           "imgClass4",
                                           "imgHex5",
                                           "imgClass5",
                                           "btHelp",
                                           "btHide",
                                           "btClose"};

// Pictures that are rendered at start-up, by name.
QImage Picture(const char* name, qreal dpr) {
  return pictures::RenderPicture(QString::fromLatin1(name), dpr);
}

// The colour of the rim's rings grows by 9 in green and blue per ring, as a
// packed 0x00BBGGRR value whose carries are not prevented.
QColor AddToColour(QColor c, std::uint32_t add) {
  std::uint32_t packed = static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                         (static_cast<std::uint32_t>(c.blue()) << 16);
  packed += add;
  return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

}  // namespace

void TfmMain::LoadPictures() {
  const qreal dpr = devicePixelRatioF();
  beeArt_ = Picture("Bee", dpr);
  imEyeLeft.Picture = Picture("imEyeLeft", dpr);
  imEyeRight.Picture = Picture("imEyeRight", dpr);
  HexFill = Picture("HexFill", dpr);
  HexEmpty = Picture("HexEmpty", dpr);
  HexDel = Picture("HexDel", dpr);
  HexEmptyPreview = Picture("HexEmptyPreview", dpr);
  ClassicFill = Picture("ClassicFill", dpr);
  ClassicEmpty = Picture("ClassicEmpty", dpr);
  ClassicDel = Picture("ClassicDel", dpr);
  ClassicEmptyPreview = Picture("ClassicEmptyPreview", dpr);
  imgNew.Picture = Picture("imgNew", dpr);
  imgDrop.Picture = Picture("imgDrop", dpr);
  imgOption.Picture = Picture("imgOption", dpr);
  imgPause.Picture = Picture("imgPause", dpr);
  imgSound.Picture = Picture("imgSound", dpr);
  imgScore.Picture = Picture("imgScore", dpr);
  imgHex4.Picture = Picture("imgHex4", dpr);
  imgClass4.Picture = Picture("imgClass4", dpr);
  imgHex5.Picture = Picture("imgHex5", dpr);
  imgClass5.Picture = Picture("imgClass5", dpr);
}

void TfmMain::FormCreate() {
  session_.SettingsPath = files::SettingsPath();
  // The sounds are read-only: beside the executable or where the game was
  // installed. A missing folder simply plays nothing.
  const QString move = files::FindDataFile(QStringLiteral("WAV/move.wav"));
  SoundFolder = move.isEmpty() ? files::ExecutableDir() + QStringLiteral("WAV/")
                               : move.left(move.lastIndexOf(QLatin1Char('/')) + 1);
  ApplySettings();
}

std::unique_ptr<GravokRoot> TfmMain::NewEngine(const engine::Environment& environment, int gameType, int cols,
                                               int rows, bool preview) {
  const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(gameType)];
  const bool hex = setup.Grid == engine::CellShape::Hexagonal;
  const QImage* filled = hex ? &HexFill : &ClassicFill;
  const QImage* empty =
      preview ? (hex ? &HexEmptyPreview : &ClassicEmptyPreview) : (hex ? &HexEmpty : &ClassicEmpty);
  const QImage* removed = preview ? nullptr : (hex ? &HexDel : &ClassicDel);
  return engine::MakeEngine(
      environment, BackCanvas,
      {setup.Grid, cols, rows, setup.CellCount, setup.KindCount, {filled, empty, removed}});
}

std::vector<pictures::PicturesAhead::Request> TfmMain::FirstFramePictures(int size) {
  std::vector<pictures::PicturesAhead::Request> requests;
  for (const char* name : kWindowPictures) requests.push_back({QString::fromLatin1(name), {}});
  const auto natural = [](const char* name) { return pictures::PictureSize(QString::fromLatin1(name)); };
  const WindowLayout layout =
      WindowLayoutAt(size, natural("HexFill"), natural("ClassicFill"), natural("btClose"), natural("Bee"));
  requests.push_back({QStringLiteral("BkGround"), QSize(layout.Width, layout.Height)});
  return requests;
}

void TfmMain::Reshape() {
  hide();
  Layout = WindowLayoutAt(session_.State().GetSize(), GravokRoot::CellSizeOf(&HexFill),
                          GravokRoot::CellSizeOf(&ClassicFill), btClose->size(),
                          beeArt_.deviceIndependentSize().toSize());
  setFixedSize(Layout.Width, Layout.Height);
  setMask(HexagonRegion());

  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    move(g.left() + g.width() / 2 - width() / 2, g.top() + g.height() / 2 - height() / 2);
  }

  HexRect = Layout.HexRect;
  btClose->move(Layout.CloseButton);
  btHide->move(Layout.HideButton);
  btHelp->move(Layout.HelpButton);
  for (TImageButton* b : {btClose, btHide, btHelp}) b->HitRegion.SetRectangle(b->width(), b->height());

  GlassRect = Layout.GlassRect;
  Bee.Left = Layout.Bee.x();
  Bee.Top = Layout.Bee.y();
  update();

  CreateMenuButtons(Layout.MenuAnchor.x(), Layout.MenuAnchor.y());
  CreateTypeButtons();
}

QRegion TfmMain::HexagonRegion() const {
  QPolygon hexagon;
  for (const QPoint& p : Layout.Corners) hexagon << p;
  return QRegion(hexagon, Qt::WindingFill);
}

void TfmMain::ApplySettings() {
  const GameSession::Rebuild rebuild = session_.LoadSettings();
  ClearOldPlaces(rebuild);
  session_.PrepareEngines(rebuild);
  if (rebuild.Window) Reshape();

  PaintBackground();
  PlaceBoards();
  session_.StartOrRedraw(rebuild);
  // The rim comes before what keeps a copy of what lies under it (the bee's
  // face, the preview's board): the bee's eyes redraw the whole face, and
  // would otherwise cut the rim where the face overlaps it.
  DrawBorderRings();
  ComposeBee();
  ShowNextPiece(true);
  if (!session_.State().GetShowNext()) {
    BackCanvas.Draw(Bee.Left, Bee.Top, Bee.Picture);
    Invalidate(Bee.BoundsRect());
    eyesShown_ = false;  // the plain bee: its pupils come with the next look
  }
  Invalidate(session_.Well()->DirtyRect);
  const HexagonCorners& c = Layout.Corners;
  Invalidate({HexRect.Right - (c[2].x() - c[1].x()), HexRect.Top + 3 * btHelp->height(), HexRect.Right + 10,
              HexRect.Bottom});

  UpdateLabels();
  SyncMenuButtons();
  SyncTypeButtons();
  ShowOnScreen();
  if (rebuild.FirstRun) RefreshPauseText();
  session_.FinishApply();
}

// The well and the preview (or the bee) of the settings applied so far are
// repainted with whatever takes their place.
void TfmMain::ClearOldPlaces(const GameSession::Rebuild& rebuild) {
  if (session_.Well()) Invalidate(PlateBounds(GlassRect));
  if (!rebuild.FirstRun)
    Invalidate(session_.AppliedState().GetShowNext() ? session_.Preview()->PieceBounds() : Bee.BoundsRect());
}

// A fresh BackBuffer of the window's size, the honeycomb background over all
// of it. The background is not kept apart: the boards and the bee take their
// parts of it from the buffer, and nothing else needs it until the next time
// the whole window is drawn afresh.
void TfmMain::PaintBackground() {
  // The honeycomb is opaque (its picture tests hold it so): its pixels serve
  // as an opaque window's buffer as they are, without a copy.
  const QSize size(Layout.Width, Layout.Height);
  const qreal dpr = devicePixelRatioF();
  QImage background = pictures::RenderPicture(QStringLiteral("BkGround"), size, dpr);
  if (background.isNull()) {  // a damaged build: black, but a buffer all the same
    background = QImage(size * dpr, QImage::Format_ARGB32_Premultiplied);
    background.setDevicePixelRatio(dpr);
    background.fill(Qt::black);
  }
  if (!testAttribute(Qt::WA_TranslucentBackground)) background.reinterpretAsFormat(QImage::Format_RGB32);
  BackBuffer = std::move(background);
  PauseTextRect = {};
  if (testAttribute(Qt::WA_TranslucentBackground)) {
    // The corners outside the hexagon: the desktop shows through them.
    QPainter p(&BackBuffer);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setClipRegion(QRegion(0, 0, Layout.Width, Layout.Height).subtracted(HexagonRegion()));
    p.fillRect(QRect(0, 0, Layout.Width, Layout.Height), Qt::transparent);
  }
}

// The well centred in the glass on its plate, the preview's board beside
// it; each engine keeps what lies under its board.
void TfmMain::PlaceBoards() {
  GravokRoot& well = *session_.Well();
  const QSize wellSize(well.BoardWidth(), well.BoardHeight());
  const QPoint wellOrigin = CentredOrigin(GlassRect, wellSize);
  well.OriginX = wellOrigin.x();
  well.OriginY = wellOrigin.y();
  DrawGlassPlate(QRect(wellOrigin, wellSize));
  well.CaptureBackground();

  GravokRoot& preview = *session_.Preview();
  PreviewRect = PreviewRectOf(Layout, QSize(preview.BoardWidth(), preview.BoardHeight()),
                              QSize(preview.CellWidth(), preview.CellHeight()));
  preview.OriginX = PreviewRect.Left;
  preview.OriginY = PreviewRect.Top;
  preview.CaptureBackground();
}

// The first time the window is shown and given the keyboard; afterwards
// what changed is painted at once.
void TfmMain::ShowOnScreen() {
  if (isHidden()) {
    show();
    activateWindow();
    raise();
  } else {
    PaintInvalidNow();
  }
}

namespace {

constexpr int kPlateEdge = 2;  // the plate's lit rim, outside the board

}  // namespace

canvas::Rect TfmMain::PlateBounds(const canvas::Rect& board) {
  return {board.Left - kPlateEdge, board.Top - kPlateEdge, board.Right + kPlateEdge,
          board.Bottom + kPlateEdge};
}

// The dark plate the well stands on frames the board exactly, in every size
// and grid: the thin gaps between hexagonal cells read as their rims on it.
// Its rim runs from shadow at the top left to light at the bottom right; the
// rounded corners keep the pixel at the glass's top-left corner on the plain
// honeycomb, where the window's rim takes its colour from.
void TfmMain::DrawGlassPlate(const QRect& board) {
  QPainter p(&BackBuffer);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF outer = QRectF(board).adjusted(-kPlateEdge, -kPlateEdge, kPlateEdge, kPlateEdge);
  QLinearGradient rim(outer.topLeft(), outer.bottomRight());
  rim.setColorAt(0, QColor(0x5a, 0x30, 0x05, 178));
  rim.setColorAt(0.5, QColor(0x8a, 0x53, 0x12, 128));
  rim.setColorAt(1, QColor(0xff, 0xf0, 0xc0, 204));
  p.setBrush(rim);
  p.drawRoundedRect(outer, 12, 12);
  p.setBrush(QColor(0x30, 0x1c, 0x06));
  p.drawRoundedRect(QRectF(board), 6, 6);
}

// The eyes draw the bee over itself again and again: it must be opaque, so
// it is laid once over what it stands on, taken from BackBuffer after the
// rim is drawn (the face covers a little of it).
void TfmMain::ComposeBee() {
  const qreal dpr = beeArt_.devicePixelRatio();
  // The buffer's own format: where the window is see-through, what lies
  // outside the hexagon under the face stays clear.
  QImage face = canvas::FreshImage(beeArt_.size(), BackBuffer.format());
  face.setDevicePixelRatio(dpr);
  QPainter p(&face);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QRectF under(QPointF(Bee.Left, Bee.Top) * dpr, QSizeF(beeArt_.size()));
  p.drawImage(QRectF(QPointF(0, 0), beeArt_.deviceIndependentSize()), BackBuffer, under);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(QPoint(0, 0), beeArt_);
  p.end();
  Bee.Picture = face;
}

void TfmMain::DrawBorderRings() {
  // Five rings inside the hexagon's edge, each a little lighter than the one
  // outside it, starting from the background's colour by the glass.
  try {
    const qreal dpr = BackBuffer.devicePixelRatio();
    QColor brush = BackBuffer.pixelColor(QPoint(GlassRect.Left, GlassRect.Top) * dpr);
    QPolygon outerPolygon;
    for (const QPoint& p : Layout.Corners) outerPolygon << p;
    QRegion outer(outerPolygon, Qt::OddEvenFill);

    constexpr float kSixth = 1.0471976f;
    const double cosA = std::cos(static_cast<double>(kSixth));
    const double sinA = std::sin(static_cast<double>(kSixth));

    QPainter painter(&BackBuffer);
    for (int d = 1; d <= 9; d += 2) {
      float x = static_cast<float>(d / std::sqrt(3.0));
      float y = static_cast<float>(d);
      QPolygon innerPolygon;
      innerPolygon << Layout.Corners[0] + QPoint(static_cast<int>(x), static_cast<int>(y));
      for (int i = 1; i < 6; ++i) {
        const float nx = static_cast<float>(x * cosA - y * sinA);
        const float ny = static_cast<float>(x * sinA + y * cosA);
        x = nx;
        y = ny;
        innerPolygon << Layout.Corners[static_cast<std::size_t>(i)] +
                            QPoint(static_cast<int>(x), static_cast<int>(y));
      }
      const QRegion inner(innerPolygon, Qt::OddEvenFill);
      brush = AddToColour(brush, 0x090900);
      // Rectangle by rectangle: the pixels a clip to the ring would let
      // through, at any pixel ratio, without the span tables a clip builds.
      for (const QRect& r : outer.subtracted(inner)) painter.fillRect(r, brush);
      outer = inner;
    }
    ringColour_ = brush;
  } catch (...) {
    // The rim is decoration: a failure leaves it as far as it got.
  }
}

void TfmMain::CopyToScreen(const canvas::Rect& r) {
  if (r.IsEmpty()) return;
  if (VisibleOnScreen())
    repaint(r.ToQRect());
  else
    update(r.ToQRect());
}

void TfmMain::Invalidate(const canvas::Rect& r) {
  if (!r.IsEmpty()) update(r.ToQRect());
}

// Paints what was invalidated, now rather than when the handler returns, and
// only that.
void TfmMain::PaintInvalidNow() { QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest); }

bool TfmMain::VisibleOnScreen() const { return isVisible() && !isMinimized(); }

void TfmMain::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const qreal dpr = BackBuffer.devicePixelRatio();
  for (const QRect& r : event->region()) {
    const QRect source(r.topLeft() * dpr, r.size() * dpr);
    p.drawImage(r, BackBuffer, source);
  }
}

// Dragging the window's own background with any mouse button moves it. A
// press also gives the window the keyboard: a desktop without a window
// manager would not.
void TfmMain::mousePressEvent(QMouseEvent* event) {
  activateWindow();
  setFocus(Qt::MouseFocusReason);
  // The desktop's move follows the button it was started with only for the
  // left one; other buttons move the window by hand, except where a window
  // cannot place itself (Wayland) and the compositor must do it.
  const bool systemMove = event->button() == Qt::LeftButton || !desktop::CanPlaceWindows();
  drag_.Press(event->button(), event->globalPosition().toPoint(), pos(), systemMove);
}

void TfmMain::mouseMoveEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  const int threshold = QGuiApplication::styleHints()->startDragDistance();
  // Behind a window manager's grab a motion can arrive before the release
  // that came first; where the buttons' real state can be read, it decides.
  const Qt::MouseButtons held = desktop::PhysicalMouseButtons().value_or(event->buttons());
  WindowDrag::Step step = drag_.Move(held, global, threshold);
  if (step.action == WindowDrag::Action::SystemMove && !StartSystemMove()) {
    drag_.MoveByHand();
    step = drag_.Move(held, global, threshold);
  }
  if (step.action == WindowDrag::Action::MoveTo) move(step.windowPos);
}

void TfmMain::mouseReleaseEvent(QMouseEvent*) { drag_.Release(); }
