// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DialogPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace desktop {
namespace {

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
      QTimer::singleShot(0, this, [this] { Centre(); });
    }
    return false;
  }

 private:
  void Centre() {
    QWidget* parent = dialog_ ? dialog_->parentWidget() : nullptr;
    if (!parent || !dialog_->isVisible()) return;
    // Qt's idea of where the frame stands can lag behind the window manager
    // (it may still hold the position from before the window was framed),
    // and a move by frame position inherits that lag. The frame's margins
    // are known by now, so the client area is placed directly.
    const QMargins margins = dialog_->windowHandle() ? dialog_->windowHandle()->frameMargins() : QMargins();
    const QSize frame = dialog_->size().grownBy(margins);
    const QRect target = parent->window()->frameGeometry();
    const QPoint client(target.x() + (target.width() - frame.width()) / 2 + margins.left(),
                        target.y() + (target.height() - frame.height()) / 2 + margins.top());
    if (client != dialog_->geometry().topLeft()) dialog_->setGeometry(QRect(client, dialog_->size()));
  }

  QPointer<QWidget> dialog_;
  bool waitingForPaint_ = false;
};

}  // namespace

void KeepCentredOnParent(QWidget& dialog) { new CentreOnParent(dialog); }

}  // namespace desktop
