// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse input of the picture button: the hit region, forwarding to the
// control beneath, and the press, click and release animations.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdint>

#include "components/imagebtn.h"

namespace {

bool IsPointerEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

}  // namespace

bool TImageButton::event(QEvent* event) {
  // A press with no other button held starts afresh: a release that never
  // came (a grab taken away by a popup) leaves no capture behind.
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->buttons() == mouse->button()) {
      capture_ = false;
      forwardedTo_ = nullptr;
    }
  }
  // While the button holds the capture, its press is under way and every
  // pointer event is its own, wherever the pointer is.
  if (IsPointerEvent(event->type()) && !capture_ && RouteOutside(event)) return true;
  return QWidget::event(event);
}

// Returns false for an event that belongs to this button; otherwise passes
// it on to the sibling beneath, or drops it when there is none.
bool TImageButton::RouteOutside(QEvent* event) {
  auto* pointer = static_cast<QSinglePointEvent*>(event);
  event->accept();
  // Qt delivers the rest of a press (moves, the release) to the widget that
  // got the press, which is us even when we passed the press on: the
  // sibling that took it gets the rest, as if it held the capture itself.
  if (forwardedTo_) {
    QPointer<QWidget> target = forwardedTo_;
    if (event->type() == QEvent::MouseButtonRelease && pointer->buttons() == Qt::NoButton)
      forwardedTo_ = nullptr;
    Forward(event, target);
    return true;
  }
  // The hit test works in unsigned 16-bit coordinates: a point left of or
  // above the button wraps to a large value and lies outside every region.
  const QPoint at = pointer->position().toPoint();
  if (HitRegion.Contains(std::uint16_t(at.x()), std::uint16_t(at.y()))) return false;

  QWidget* beneath = SiblingBeneath(mapToParent(at));
  if (!beneath) return true;
  const auto type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) forwardedTo_ = beneath;
  Forward(event, beneath);
  return true;
}

// The nearest visible sibling below this button in the stacking order whose
// rectangle holds the point (in the parent's coordinates).
QWidget* TImageButton::SiblingBeneath(QPoint pointInParent) const {
  const QWidget* parent = parentWidget();
  if (!parent) return nullptr;
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(this) - 1; i >= 0; --i) {
    QObject* object = siblings.at(i);
    if (!object->isWidgetType()) continue;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() || !widget->isVisible()) continue;
    if (widget->geometry().contains(pointInParent)) return widget;
  }
  return nullptr;
}

// Sends a copy of the event to a sibling, in the sibling's coordinates.
void TImageButton::Forward(QEvent* event, QWidget* target) {
  if (!target) return;
  auto* pointer = static_cast<QSinglePointEvent*>(event);
  const QPointF local = mapToParent(pointer->position()) - QPointF(target->pos());
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    QWheelEvent copy(local, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                     wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                     Qt::MouseEventNotSynthesized, wheel->pointingDevice());
    copy.setTimestamp(wheel->timestamp());
    QCoreApplication::sendEvent(target, &copy);
  } else {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QMouseEvent copy(mouse->type(), local, mouse->scenePosition(), mouse->globalPosition(), mouse->button(),
                     mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    copy.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(target, &copy);
  }
}

void TImageButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Press(*event, false);
}

// Qt turns the second press of a double click into this event (press,
// release, double click, release).
void TImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  Press(*event, true);
}

// Taken, so that a drag that starts on the button never reaches the parent.
void TImageButton::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void TImageButton::Press(QMouseEvent& event, bool secondOfDouble) {
  const bool left = event.button() == Qt::LeftButton;
  if (left) {
    capture_ = true;
    clickArmed_ = !secondOfDouble;
  }
  if (OnMouseDown || !left) {
    if (OnMouseDown) OnMouseDown(*this, event);
    return;
  }
  pressedHere_ = true;
  clicked_ = false;
  // A double click toggles once: its second press and release do nothing.
  if (secondOfDouble) {
    doublePress_ = true;
    return;
  }
  animating_ = true;
  if (FrameInterval >= 0)
    for (int i = frameIndex_ + 1; i <= lastFrame_; ++i) ShowFrameFor(i, FrameInterval);
  animating_ = false;
  Down = ToggleMode ? !Down : false;
}

// The click comes before the release handling, so that the release sees
// whether it happened and what the click handler made of Down.
void TImageButton::Click() {
  clicked_ = true;
  if (Group != 0 && parentWidget()) {
    const QObjectList siblings = parentWidget()->children();
    for (QObject* object : siblings) {
      auto* other = qobject_cast<TImageButton*>(object);
      if (!other || other == this || other->Group != Group || other->NumFrames() < 1) continue;
      other->PlayBackward();
      other->Down = false;
    }
  }
  if (OnClick) OnClick(*this);
}

void TImageButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) {
    if (OnMouseUp) OnMouseUp(*this, *event);
    return;
  }
  capture_ = false;
  // The click handler may close the window and with it this button.
  QPointer<TImageButton> alive(this);
  if (clickArmed_) {
    clickArmed_ = false;
    if (rect().contains(event->position().toPoint())) {
      Click();
      if (!alive) return;
    }
  }
  if (OnMouseUp || !pressedHere_) {
    pressedHere_ = false;
    if (OnMouseUp) OnMouseUp(*this, *event);
    return;
  }
  pressedHere_ = false;
  if (doublePress_) {
    doublePress_ = false;
    return;
  }
  // Released outside, a toggle button goes back to the state it had.
  Down = ToggleMode && (Down == clicked_);
  animating_ = true;
  if (!Down && FrameInterval >= 0)
    for (int i = frameIndex_ - 1; i >= firstFrame_; --i) ShowFrameFor(i, FrameInterval);
  animating_ = false;
  clicked_ = false;
}

void TImageButton::SimulateClick() {
  if (animating_) return;
  const QPointF centre(QPoint(width() / 2, height() / 2));
  const QPointF scene = mapTo(window(), centre);
  const QPointF global = mapToGlobal(centre);
  QPointer<TImageButton> alive(this);
  QMouseEvent press(QEvent::MouseButtonPress, centre, scene, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(this, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, centre, scene, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(this, &release);
}
