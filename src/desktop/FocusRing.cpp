// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FocusRing.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace desktop {
namespace {

constexpr int kRingWidth = 2;

// The ring: drawn over the control's edge, transparent inside and to the
// mouse, never taking the focus itself.
class Ring : public QWidget {
 public:
  explicit Ring(QWidget* dialog) : QWidget(dialog) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shade the styles give a focused frame, which stands out from the
    // dialogs' yellow and the buttons' grey alike.
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight).darker(125), kRingWidth);
    painter.setPen(pen);
    const qreal inset = kRingWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 2, 2);
  }
};

// Controls in the program's dialogs (and message boxes) get the ring; the
// game's window, with no controls of that kind, and pop-up lists do not.
bool Marked(const QWidget* widget) {
  return widget && !widget->isWindow() && widget->isVisible() && qobject_cast<QDialog*>(widget->window());
}

}  // namespace

FocusRing::FocusRing() {
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { Follow(); });
}

FocusRing::~FocusRing() { delete ring_.data(); }

QRect FocusRing::Shown() const { return ring_ && ring_->isVisible() ? ring_->geometry() : QRect(); }

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  // Only the player's own input counts: the game presses its menu buttons
  // with a mouse event of its own when a function key stands for them.
  const bool input = event->spontaneous();
  switch (event->type()) {
    case QEvent::KeyPress:
      if (input && !keyboardInUse_) {
        keyboardInUse_ = true;
        Follow();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (input && keyboardInUse_) {
        keyboardInUse_ = false;
        Follow();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (watched == target_) Follow();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void FocusRing::Follow() {
  QWidget* focused = QApplication::focusWidget();
  target_ = focused;
  if (!keyboardInUse_ || !Marked(focused)) {
    if (ring_) ring_->hide();
    return;
  }
  QWidget* dialog = focused->window();
  if (!ring_)
    ring_ = new Ring(dialog);
  else if (ring_->parentWidget() != dialog)
    ring_->setParent(dialog);
  ring_->setGeometry(QRect(focused->mapTo(dialog, QPoint(0, 0)), focused->size()));
  ring_->raise();
  ring_->show();
}

}  // namespace desktop
