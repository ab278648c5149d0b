// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

#include "canvas/Rect.h"
#include "components/Eyes.h"
#include "components/PlacedPicture.h"
#include "window/geometry/Layout.h"

class BackBuffer;
class GameSession;
class QLabel;
class QWidget;

// The column right of the well: the next piece on the preview's board, or,
// with the preview off, the bee in its place, whose eyes follow the falling
// piece, turn to a clicked button and, while the game rests, watch the
// pointer; the state of play ("Tournament" or "Training") above it and the
// score below it.
//
// Everything is drawn into the back buffer; the labels are the window's
// children. The window, the buffer, the layout and the session must outlive
// the column.
class PreviewColumn {
 public:
  // Makes the labels and loads their face, then takes the bee's pictures.
  PreviewColumn(QWidget& window, BackBuffer& buffer, const WindowLayout& layout, const GameSession& session);
  PreviewColumn(const PreviewColumn&) = delete;
  PreviewColumn& operator=(const PreviewColumn&) = delete;

  // ---- where things stand (after each new layout or new engines) ----
  // The bee at the layout's place.
  void PlaceBee();
  // The preview area beside the glass, for the preview engine's board; the
  // engine keeps what lies under it.
  void PlacePreviewBoard();
  // The bee is laid once over what it stands on, so that its eyes can draw
  // it over itself again and again: after the rim, which it covers a little.
  void ComposeBee();
  // With the preview off: the plain bee in its place, its pupils to come
  // with the next look.
  void ShowBeeIfNoPreview();

  // ---- the next piece ----
  // Shows the well's next piece, centred in the preview area; unless forced,
  // only when it is not the piece shown already. Nothing with the preview
  // off.
  void ShowNextPiece(bool force);

  // ---- the labels ----
  // Their texts, and their places above and below the preview (or the bee),
  // each centred in the room the hexagon's slanted right edge leaves.
  void UpdateLabels();
  // The horizontal room between x and the hexagon's right edge at height y.
  int RoomAtHeight(int x, int y) const;

  // ---- the bee's eyes ----
  // Turns the eyes to a point in window coordinates (or straight ahead with
  // null) and brings them to the screen, now or with the next paint, if
  // they moved.
  void Look(const QPoint* at, bool now);
  // Turns the eyes to the pointer at p, unless nothing moved them since they
  // last followed it there; false then.
  bool FollowPointer(QPoint p);

  const canvas::Rect& PreviewRect() const { return previewRect_; }
  canvas::Rect BeeBounds() const { return bee_.BoundsRect(); }
  QSize BeeSize() const { return beeArt_.deviceIndependentSize().toSize(); }
  QLabel& ScoreLabel() const { return *lbScore_; }
  QLabel& StateLabel() const { return *lbState_; }

 private:
  void LoadLabelFace();
  void ErasePreviewPiece();
  // The preview's place, or the bee's while the preview is off.
  canvas::Rect PreviewArea() const;

  BackBuffer& buffer_;
  const WindowLayout& layout_;
  const GameSession& session_;
  QLabel* lbScore_;  // children of the window
  QLabel* lbState_;
  canvas::Rect previewRect_;
  PlacedPicture bee_, pupilLeft_, pupilRight_;
  QImage beeArt_;  // the bee with its transparent outline, before ComposeBee
  TEyes eyes_;
  bool eyesShown_ = false;      // the bee in the buffer has its pupils
  QPoint lastPointer_{-1, -1};  // where the pointer was when the eyes last followed it
};
