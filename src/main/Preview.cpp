// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The column right of the well: the next piece (or the bee) with the state
// of play above it and the score below it.

#include <QLabel>

#include "main/MainWindow.h"

void TfmMain::ShowNextPiece(bool force) {
  GravokRoot* well = session_.Well();
  if (!session_.State().GetShowNext() || !session_.Preview() || !well) return;
  GravokRoot& preview = *session_.Preview();
  if (preview.Kind == well->NextKind && !force) return;

  try {
    if (preview.DrawEnabled) {
      // Erase the piece shown so far from the preview's own snapshot.
      const platform::Rect r = preview.PieceBounds();
      const platform::Rect source{r.Left - preview.OriginX, r.Top - preview.OriginY,
                                  r.Right - preview.OriginX, r.Bottom - preview.OriginY};
      BackCanvas.CopyRect(r, preview.Background, source);
      CopyToScreen(r);
    }

    preview.SpawnPiece(well->NextKind);
    const bool drawEnabled = preview.DrawEnabled;
    preview.DrawEnabled = false;

    // Bring the piece inside the board, one step at a time, undrawn.
    const int top = preview.OriginY;
    const int bottom = preview.OriginY + preview.BoardHeight();
    if (preview.PieceBounds().Top < top) {
      while (preview.PieceBounds().Top < top && preview.PieceBounds().Bottom <= bottom)
        if (!preview.MoveDown(1)) break;
    } else if (preview.PieceBounds().Bottom > bottom) {
      while (preview.PieceBounds().Top >= top && preview.PieceBounds().Bottom > bottom)
        if (!preview.MoveDown(-1)) break;
    }
    const int left = preview.OriginX;
    const int right = preview.OriginX + preview.BoardWidth();
    if (preview.PieceBounds().Left < left) {
      while (preview.PieceBounds().Left < left && preview.PieceBounds().Right <= right)
        if (!preview.MoveSideways(1)) break;
    } else if (preview.PieceBounds().Right > right) {
      while (preview.PieceBounds().Left >= left && preview.PieceBounds().Right > right)
        if (!preview.MoveSideways(-1)) break;
    }

    // Centre it in the preview area by moving the board under it.
    preview.DrawEnabled = drawEnabled;
    const platform::Rect b = preview.PieceBounds();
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

platform::Rect TfmMain::PreviewArea() const {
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

  const platform::Rect r = PreviewArea();
  lbScore->adjustSize();
  const int scoreTop = r.Bottom + 5;
  lbScore->move(
      GlassRect.Right + (RoomAtHeight(GlassRect.Right, scoreTop + lbScore->height()) - lbScore->width()) / 2,
      scoreTop);
  lbState->adjustSize();
  const int stateTop = r.Top - lbState->height() - 5;
  lbState->move(GlassRect.Right + (RoomAtHeight(GlassRect.Right, stateTop) - lbState->width()) / 2, stateTop);
}

int TfmMain::RoomAtHeight(int x, int y) const { return ::RoomAtHeight(Layout, x, y); }
