// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's shape and layout: ApplySettings builds the engines and
// places everything; painting and moving the window.

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include "components/imagebtn.h"
#include "desktop/WindowSystem.h"
#include "desktop/X11Keys.h"
#include "engine/Factory.h"
#include "engine/GameTypes.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"
#include "window/MainWindow.h"

namespace {

// The pictures the window takes as it is made, in that order (the preview
// column's, the cells, the buttons'): those unpacked ahead for its first
// frame.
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
                                           "imgOption",
                                           "imgScore",
                                           "imgSound",
                                           "imgPause",
                                           "imgDrop",
                                           "imgHex4",
                                           "imgClass4",
                                           "imgHex5",
                                           "imgClass5",
                                           "btHelp",
                                           "btHide",
                                           "btClose"};

QImage Picture(const char* name, qreal dpr) {
  return pictures::RenderPicture(QString::fromLatin1(name), dpr);
}

}  // namespace

TfmMain::CellPictures::CellPictures(qreal dpr)
    : HexFill(Picture("HexFill", dpr)),
      HexEmpty(Picture("HexEmpty", dpr)),
      HexDel(Picture("HexDel", dpr)),
      HexEmptyPreview(Picture("HexEmptyPreview", dpr)),
      ClassicFill(Picture("ClassicFill", dpr)),
      ClassicEmpty(Picture("ClassicEmpty", dpr)),
      ClassicDel(Picture("ClassicDel", dpr)),
      ClassicEmptyPreview(Picture("ClassicEmptyPreview", dpr)) {}

void TfmMain::FormCreate() {
  session_.SettingsPath = files::SettingsPath();
  // The sounds are read-only: beside the executable or where the game was
  // installed. A missing folder simply plays nothing.
  const QString move = files::FindDataFile(QStringLiteral("WAV/move.wav"));
  soundFolder_ = move.isEmpty() ? files::ExecutableDir() + QStringLiteral("WAV/")
                                : move.left(move.lastIndexOf(QLatin1Char('/')) + 1);
  ApplySettings();
}

std::unique_ptr<GravokRoot> TfmMain::NewEngine(const engine::Environment& environment, int gameType, int cols,
                                               int rows, bool preview) {
  const engine::GameTypeSetup& setup = engine::kGameTypes[static_cast<std::size_t>(gameType)];
  const bool hex = setup.Grid == engine::CellShape::Hexagonal;
  const CellPictures& c = cells_;
  const QImage* filled = hex ? &c.HexFill : &c.ClassicFill;
  const QImage* empty =
      preview ? (hex ? &c.HexEmptyPreview : &c.ClassicEmptyPreview) : (hex ? &c.HexEmpty : &c.ClassicEmpty);
  const QImage* removed = preview ? nullptr : (hex ? &c.HexDel : &c.ClassicDel);
  return engine::MakeEngine(
      environment, backBuffer_.Canvas(),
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

void TfmMain::ApplySettings() {
  const GameSession::Rebuild rebuild = session_.LoadSettings();
  ClearOldPlaces(rebuild);
  session_.PrepareEngines(rebuild);
  if (rebuild.Window) Reshape();

  backBuffer_.PaintBackground(layout_);
  PlaceWell();
  column_.PlacePreviewBoard();
  session_.StartOrRedraw(rebuild);
  // The rim comes before what keeps a copy of what lies under it (the bee's
  // face, the preview's board): the bee's eyes redraw the whole face, and
  // would otherwise cut the rim where the face overlaps it.
  backBuffer_.DrawBorderRings(layout_);
  column_.ComposeBee();
  ShowNextPiece(true);
  column_.ShowBeeIfNoPreview();
  backBuffer_.Invalidate(session_.Well()->DirtyRect);
  // The strip along the hexagon's right side, where the labels stand.
  const HexagonCorners& c = layout_.Corners;
  const canvas::Rect& hex = layout_.HexRect;
  backBuffer_.Invalidate({hex.Right - (c[2].x() - c[1].x()),
                          hex.Top + 3 * buttons_.WindowButtonSize().height(), hex.Right + 10, hex.Bottom});

  UpdateLabels();
  SyncMenuButtons();
  buttons_.SyncTypeButtons(session_.State().GetGameType());
  ShowOnScreen();
  if (rebuild.FirstRun) RefreshPauseText();
  session_.FinishApply();
}

// The well and the preview (or the bee) of the settings applied so far are
// repainted with whatever takes their place.
void TfmMain::ClearOldPlaces(const GameSession::Rebuild& rebuild) {
  if (session_.Well()) backBuffer_.Invalidate(BackBuffer::PlateBounds(layout_.GlassRect));
  if (!rebuild.FirstRun)
    backBuffer_.Invalidate(session_.AppliedState().GetShowNext() ? session_.Preview()->PieceBounds()
                                                                 : column_.BeeBounds());
}

// The window takes the size of the largest well of its size, hidden
// meanwhile so that no one sees the sizes in between, and is centred on the
// screen; the buttons and the bee move to their new places.
void TfmMain::Reshape() {
  hide();
  layout_ = WindowLayoutAt(session_.State().GetSize(), GravokRoot::CellSizeOf(&cells_.HexFill),
                           GravokRoot::CellSizeOf(&cells_.ClassicFill), buttons_.WindowButtonSize(),
                           column_.BeeSize());
  setFixedSize(layout_.Width, layout_.Height);
  setMask(HexagonRegion(layout_.Corners));

  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect g = s->geometry();
    move(g.left() + g.width() / 2 - width() / 2, g.top() + g.height() / 2 - height() / 2);
  }

  buttons_.PlaceWindowButtons(layout_);
  column_.PlaceBee();
  update();

  buttons_.CreateMenuButtons(layout_.MenuAnchor);
  SyncMenuButtons();
  buttons_.CreateTypeButtons(layout_);
  buttons_.SyncTypeButtons(session_.State().GetGameType());
}

// The well centred in the glass on its plate; the engine keeps what lies
// under its board.
void TfmMain::PlaceWell() {
  GravokRoot& well = *session_.Well();
  const QSize wellSize(well.BoardWidth(), well.BoardHeight());
  const QPoint wellOrigin = CentredOrigin(layout_.GlassRect, wellSize);
  well.OriginX = wellOrigin.x();
  well.OriginY = wellOrigin.y();
  backBuffer_.DrawGlassPlate(QRect(wellOrigin, wellSize));
  well.CaptureBackground();
}

// The first time the window is shown and given the keyboard; afterwards
// what changed is painted at once.
void TfmMain::ShowOnScreen() {
  if (isHidden()) {
    show();
    activateWindow();
    raise();
  } else {
    backBuffer_.PaintInvalidNow();
  }
}

void TfmMain::paintEvent(QPaintEvent* event) { backBuffer_.Paint(*event); }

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
  if (step.action == WindowDrag::Action::SystemMove && !startSystemMove_()) {
    drag_.MoveByHand();
    step = drag_.Move(held, global, threshold);
  }
  if (step.action == WindowDrag::Action::MoveTo) move(step.windowPos);
}

void TfmMain::mouseReleaseEvent(QMouseEvent*) { drag_.Release(); }
