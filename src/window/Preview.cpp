// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The column right of the well: the next piece (or the bee) with the state
// of play above it and the score below it.

#include <QLabel>

#include "window/MainWindow.h"

namespace {

// One direction of the preview's board: the piece's edges along it and the
// move along it (positive towards the far edge).
struct Axis {
  int canvas::Rect::*Near;
  int canvas::Rect::*Far;
  int (GravokRoot::*Move)(int);
};
constexpr Axis kVertical{&canvas::Rect::Top, &canvas::Rect::Bottom, &GravokRoot::MoveDown};
constexpr Axis kHorizontal{&canvas::Rect::Left, &canvas::Rect::Right, &GravokRoot::MoveSideways};

// Moves the piece one step at a time until it lies within [low, high] along
// the axis, as far as it fits and the board lets it.
void BringInside(GravokRoot& preview, const Axis& axis, int low, int high) {
  const auto nearEdge = [&] { return preview.PieceBounds().*axis.Near; };
  const auto farEdge = [&] { return preview.PieceBounds().*axis.Far; };
  if (nearEdge() < low) {
    while (nearEdge() < low && farEdge() <= high)
      if (!(preview.*axis.Move)(1)) break;
  } else if (farEdge() > high) {
    while (nearEdge() >= low && farEdge() > high)
      if (!(preview.*axis.Move)(-1)) break;
  }
}

}  // namespace

void TfmMain::ShowNextPiece(bool force) {
  GravokRoot* well = session_.Well();
  if (!session_.State().GetShowNext() || !session_.Preview() || !well) return;
  GravokRoot& preview = *session_.Preview();
  if (preview.Kind == well->NextKind && !force) return;

  try {
    if (preview.DrawEnabled) ErasePreviewPiece();
    preview.SpawnPiece(well->NextKind);

    // Bring the piece inside the board, undrawn.
    const bool drawEnabled = preview.DrawEnabled;
    preview.DrawEnabled = false;
    BringInside(preview, kVertical, preview.OriginY, preview.OriginY + preview.BoardHeight());
    BringInside(preview, kHorizontal, preview.OriginX, preview.OriginX + preview.BoardWidth());
    preview.DrawEnabled = drawEnabled;

    // Centre it in the preview area by moving the board under it.
    const canvas::Rect b = preview.PieceBounds();
    preview.OriginX += (PreviewRect.Width() - b.Width()) / 2 + PreviewRect.Left - b.Left;
    preview.OriginY += (PreviewRect.Height() - b.Height()) / 2 + PreviewRect.Top - b.Top;

    preview.CaptureBackground();
    if (preview.DrawEnabled) {
      preview.DrawPiece();
      CopyToScreen(preview.DirtyRect);
      preview.DirtyRect = {};
    }
  } catch (...) {
    // The preview only shows; it keeps what it showed before.
  }
}

// Erases the piece shown so far from the preview's own snapshot.
void TfmMain::ErasePreviewPiece() {
  GravokRoot& preview = *session_.Preview();
  const canvas::Rect r = preview.PieceBounds();
  const canvas::Rect source{r.Left - preview.OriginX, r.Top - preview.OriginY, r.Right - preview.OriginX,
                            r.Bottom - preview.OriginY};
  BackCanvas.CopyRect(r, preview.Background, source);
  CopyToScreen(r);
}

canvas::Rect TfmMain::PreviewArea() const {
  return session_.State().GetShowNext() ? PreviewRect : Bee.BoundsRect();
}

void TfmMain::UpdateLabels() {
  if (!session_.Well()) return;
  const int score = session_.Well()->Score;
  const QString scoreText = score == 0 ? QString() : QString::number(score);
  if (lbScore->text() != scoreText) lbScore->setText(scoreText);
  const QString stateText =
      session_.State().Tournament ? QStringLiteral("Tournament") : QStringLiteral("Training");
  if (lbState->text() != stateText) lbState->setText(stateText);

  const canvas::Rect r = PreviewArea();
  const int scoreTop = r.Bottom + 5;
  // Before the first points there is nothing to show or measure: the label
  // waits hidden, and its font is loaded with the first points rather than
  // before the window's first frame.
  lbScore->setVisible(!scoreText.isEmpty());
  if (scoreText.isEmpty()) {
    lbScore->move(lbScore->x(), scoreTop);
  } else {
    lbScore->adjustSize();
    lbScore->move(GlassRect.Right +
                      (RoomAtHeight(GlassRect.Right, scoreTop + lbScore->height()) - lbScore->width()) / 2,
                  scoreTop);
  }
  lbState->adjustSize();
  const int stateTop = r.Top - lbState->height() - 5;
  lbState->move(GlassRect.Right + (RoomAtHeight(GlassRect.Right, stateTop) - lbState->width()) / 2, stateTop);
}

int TfmMain::RoomAtHeight(int x, int y) const { return ::RoomAtHeight(Layout, x, y); }
