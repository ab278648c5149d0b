// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QEvent;
class QWidget;

namespace desktop {

// Marks the control that holds the keyboard focus in any of the program's
// dialogs with a ring, 2 px of the highlight colour over the control's edge:
// the style's own marks are too faint to find on the dialogs' pale yellow.
// As on most desktops the ring shows while the keyboard is in use: a key
// press shows it, a mouse button hides it, so a dialog opened with a key
// shows where its focus is at once, and one opened with a click looks as it
// always did until a key is pressed.
//
// One lives for the run, made after the application object. The ring
// itself is a widget made in the first dialog that needs it; it moves into
// whichever dialog the focus goes to, and goes with that dialog if the
// dialog is deleted first.
class FocusRing : public QObject {
 public:
  FocusRing();
  ~FocusRing() override;
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  // The ring's place in its dialog's coordinates, or an empty rectangle
  // while no ring shows.
  QRect Shown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the ring on the focused control, or hides it.
  void Follow();

  QPointer<QWidget> target_;
  QPointer<QWidget> ring_;
  bool keyboardInUse_ = false;
};

}  // namespace desktop
