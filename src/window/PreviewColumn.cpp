// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PreviewColumn.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "canvas/FreshImage.h"
#include "components/Glow.h"
#include "components/PressSwallowingLabel.h"
#include "desktop/DialogLook.h"
#include "engine/Root.h"
#include "pictures/Pictures.h"
#include "session/GameSession.h"
#include "window/BackBuffer.h"

namespace {

QLabel* NewLabel(QWidget& parent, int pixelHeight, bool bold, Qt::Alignment alignment) {
  auto* label = new PressSwallowingLabel(&parent);
  QFont font = desktop::PixelFont("Arial", pixelHeight, bold);
  // Its texts are the game's own, a word or a number: the face has every
  // character, and no other faces are looked up to stand in for any.
  font.setStyleStrategy(QFont::NoFontMerging);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));  // maroon
  label->setPalette(palette);
  label->setAlignment(alignment);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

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

PreviewColumn::PreviewColumn(QWidget& window, BackBuffer& buffer, const WindowLayout& layout,
                             const GameSession& session)
    : buffer_(buffer),
      layout_(layout),
      session_(session),
      lbScore_(NewLabel(window, 24, true, Qt::AlignLeft | Qt::AlignVCenter)),
      lbState_(NewLabel(window, 16, false, Qt::AlignCenter)) {
  lbState_->setWordWrap(true);
  // A soft pale glow behind the state's thin maroon letters lifts them off
  // the honeycomb's darker cell walls; their colour and face stay.
  lbState_->setGraphicsEffect(new Glow(QColor(255, 244, 204, 150), 3, lbState_));
  // Before the pictures: at the start they are being unpacked meanwhile on
  // the second core.
  LoadLabelFace();

  const qreal dpr = window.devicePixelRatioF();
  beeArt_ = pictures::RenderPicture(QStringLiteral("Bee"), dpr);
  pupilLeft_.Picture = pictures::RenderPicture(QStringLiteral("imEyeLeft"), dpr);
  pupilRight_.Picture = pictures::RenderPicture(QStringLiteral("imEyeRight"), dpr);

  eyes_.Face = &bee_;
  eyes_.Target = &buffer_.Canvas();
  eyes_.LeftPupilImage = &pupilLeft_;
  eyes_.RightPupilImage = &pupilRight_;
  eyes_.LeftRadius = 7;
  eyes_.RightRadius = 7;
  eyes_.LeftEye = {35, 16, 21, 31};
  eyes_.RightEye = {69, 16, 22, 31};
}

// The state label's face is loaded with its first text, its layout shaped:
// the longest single step of the window's first frame (the font database,
// the face's file and tables), done here ahead of the text.
void PreviewColumn::LoadLabelFace() {
  (void)lbState_->fontMetrics().horizontalAdvance(QStringLiteral("Tournament"));
}

void PreviewColumn::PlaceBee() {
  bee_.Left = layout_.Bee.x();
  bee_.Top = layout_.Bee.y();
}

void PreviewColumn::PlacePreviewBoard() {
  GravokRoot& preview = *session_.Preview();
  previewRect_ = PreviewRectOf(layout_, QSize(preview.BoardWidth(), preview.BoardHeight()),
                               QSize(preview.CellWidth(), preview.CellHeight()));
  preview.OriginX = previewRect_.Left;
  preview.OriginY = previewRect_.Top;
  preview.CaptureBackground();
}

void PreviewColumn::ComposeBee() {
  const QImage& buffer = buffer_.Image();
  const qreal dpr = beeArt_.devicePixelRatio();
  // The buffer's own format: where the window is see-through, what lies
  // outside the hexagon under the face stays clear.
  QImage face = canvas::FreshImage(beeArt_.size(), buffer.format());
  face.setDevicePixelRatio(dpr);
  QPainter p(&face);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  const QRectF under(QPointF(bee_.Left, bee_.Top) * dpr, QSizeF(beeArt_.size()));
  p.drawImage(QRectF(QPointF(0, 0), beeArt_.deviceIndependentSize()), buffer, under);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(QPoint(0, 0), beeArt_);
  p.end();
  bee_.Picture = face;
}

void PreviewColumn::ShowBeeIfNoPreview() {
  if (session_.State().GetShowNext()) return;
  buffer_.Canvas().Draw(bee_.Left, bee_.Top, bee_.Picture);
  buffer_.Invalidate(bee_.BoundsRect());
  eyesShown_ = false;
}

void PreviewColumn::ShowNextPiece(bool force) {
  GravokRoot* well = session_.Well();
  if (!session_.State().GetShowNext() || !session_.Preview() || !well) return;
  GravokRoot& preview = *session_.Preview();
  if (preview.Kind == well->NextKind && !force) return;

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
  preview.OriginX += (previewRect_.Width() - b.Width()) / 2 + previewRect_.Left - b.Left;
  preview.OriginY += (previewRect_.Height() - b.Height()) / 2 + previewRect_.Top - b.Top;

  preview.CaptureBackground();
  if (preview.DrawEnabled) {
    preview.DrawPiece();
    buffer_.CopyToScreen(preview.DirtyRect);
    preview.DirtyRect = {};
  }
}

// Erases the piece shown so far from the preview's own snapshot.
void PreviewColumn::ErasePreviewPiece() {
  GravokRoot& preview = *session_.Preview();
  const canvas::Rect r = preview.PieceBounds();
  const canvas::Rect source{r.Left - preview.OriginX, r.Top - preview.OriginY, r.Right - preview.OriginX,
                            r.Bottom - preview.OriginY};
  buffer_.Canvas().CopyRect(r, preview.Background, source);
  buffer_.CopyToScreen(r);
}

canvas::Rect PreviewColumn::PreviewArea() const {
  return session_.State().GetShowNext() ? previewRect_ : bee_.BoundsRect();
}

void PreviewColumn::UpdateLabels() {
  if (!session_.Well()) return;
  const int score = session_.Well()->Score;
  const QString scoreText = score == 0 ? QString() : QString::number(score);
  if (lbScore_->text() != scoreText) lbScore_->setText(scoreText);
  const QString stateText =
      session_.State().Tournament ? QStringLiteral("Tournament") : QStringLiteral("Training");
  if (lbState_->text() != stateText) lbState_->setText(stateText);

  const canvas::Rect r = PreviewArea();
  const canvas::Rect& glass = layout_.GlassRect;
  const int scoreTop = r.Bottom + 5;
  // Before the first points there is nothing to show or measure: the label
  // waits hidden, and its font is loaded with the first points rather than
  // before the window's first frame.
  lbScore_->setVisible(!scoreText.isEmpty());
  if (scoreText.isEmpty()) {
    lbScore_->move(lbScore_->x(), scoreTop);
  } else {
    lbScore_->adjustSize();
    lbScore_->move(
        glass.Right + (RoomAtHeight(glass.Right, scoreTop + lbScore_->height()) - lbScore_->width()) / 2,
        scoreTop);
  }
  lbState_->adjustSize();
  const int stateTop = r.Top - lbState_->height() - 5;
  lbState_->move(glass.Right + (RoomAtHeight(glass.Right, stateTop) - lbState_->width()) / 2, stateTop);
}

int PreviewColumn::RoomAtHeight(int x, int y) const { return ::RoomAtHeight(layout_, x, y); }

void PreviewColumn::Look(const QPoint* at, bool now) {
  const QPoint left = eyes_.LeftPupil;
  const QPoint right = eyes_.RightPupil;
  if (at)
    eyes_.LookAt(at->x(), at->y());
  else
    eyes_.LookAhead();
  lastPointer_ = QPoint(-1, -1);  // the pointer is followed afresh next time
  if (eyesShown_ && eyes_.LeftPupil == left && eyes_.RightPupil == right) return;
  eyesShown_ = true;
  // Only the eyes change: the face under them is redrawn as it was.
  const auto box = [this](const EyeBox& e) {
    return canvas::Rect{bee_.Left + e.x, bee_.Top + e.y, bee_.Left + e.x + e.width,
                        bee_.Top + e.y + e.height};
  };
  const canvas::Rect eyes = canvas::Union(box(eyes_.LeftEye), box(eyes_.RightEye));
  if (now)
    buffer_.CopyToScreen(eyes);
  else
    buffer_.Invalidate(eyes);
}

bool PreviewColumn::FollowPointer(QPoint p) {
  if (p == lastPointer_) return false;
  Look(&p, false);
  lastPointer_ = p;
  return true;
}
