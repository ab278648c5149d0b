// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

// Parented to the dialog it watches, so it is deleted along with it. A Show event arms it and the
// first Paint after that queues a single centring, so a dialog the user drags away stays there
// until it is shown again.
class CentreOnParent : public QObject {
 public:
  explicit CentreOnParent(QWidget& dialog) : QObject(&dialog), dialog_(&dialog) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      waitingForPaint_ = true;
    } else if (event->type() == QEvent::Paint && waitingForPaint_) {
      // Painted means mapped, and mapped means framed. The move waits for
      // the paint to finish.
      waitingForPaint_ = false;
      // With this as the timer's context, the queued call is dropped if the dialog and its filter
      // are destroyed first.
      QTimer::singleShot(0, this, [this] { Centre(); });
    }
    return false;
  }

 private:
  void Centre() {
    QWidget* parent = dialog_ ? dialog_->parentWidget() : nullptr;
    if (!parent || !dialog_->isVisible()) return;
    const QRect target = parent->window()->frameGeometry();
    const QRect frame = dialog_->frameGeometry();
    // Frame sizes include the window borders. A parent at x 100, 800 wide, and a dialog 300 wide
    // give 100 + 400 - 150 = 350.
    const QPoint topLeft(target.x() + target.width() / 2 - frame.width() / 2,
                         target.y() + target.height() / 2 - frame.height() / 2);
    if (topLeft != frame.topLeft()) dialog_->move(topLeft);
  }

  QPointer<QWidget> dialog_;
  bool waitingForPaint_ = false;
};

}  // namespace

void KeepCentredOnParent(QWidget& dialog) { new CentreOnParent(dialog); }

}  // namespace platform
