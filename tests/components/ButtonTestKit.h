// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "QtPrinters.h"
#include "components/imagebtn.h"
#include "platform/Seams.h"

// Injected time for the button animations: the tick count stands still
// until a frame is held, and each hold is logged with what was on show.
class FakeTime {
 public:
  // What a hold records, e.g. the frame index of the button under test.
  std::function<QString()> Snapshot;
  QStringList Shown;
  std::vector<int> Holds;  // ms asked for, one per frame held
  std::uint32_t Now = 1000;
  std::function<void()> DuringHold;  // runs inside each hold

  FakeTime() {
    seams_->Ticks = [this] { return Now; };
    seams_->Hold = [this](std::uint32_t ms) {
      Holds.push_back(int(ms));
      if (Snapshot) Shown << Snapshot();
      if (DuringHold) DuringHold();
      Now += ms;
    };
  }

 private:
  platform::ScopedSeams seams_;
};

// A strip of equally sized frames, frame i filled with FrameColour(i); its
// left-most physical column is marked in black so that a test can tell a
// crisp copy of physical pixels from a scaled one.
inline QColor FrameColour(int i) { return QColor(QColor::fromHsv((i * 67) % 360, 200, 230).rgb()); }

inline QImage Strip(int frames, QSize frame, qreal ratio = 1.0, bool alpha = true) {
  const QSize physical(qRound(frame.width() * ratio), qRound(frame.height() * ratio));
  QImage strip(physical.width() * frames, physical.height(),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QPainter p(&strip);
  for (int i = 0; i < frames; ++i) {
    p.fillRect(i * physical.width(), 0, physical.width(), physical.height(), FrameColour(i));
    p.fillRect(i * physical.width(), 0, 1, physical.height(), Qt::black);
  }
  p.end();
  strip.setDevicePixelRatio(ratio);
  return strip;
}

// A plain widget that logs the pointer events it gets, in its own
// coordinates, and takes them.
class Recorder : public QWidget {
 public:
  using QWidget::QWidget;
  QStringList Log;

 protected:
  bool event(QEvent* e) override {
    QString name;
    switch (e->type()) {
      case QEvent::MouseButtonPress: name = "press"; break;
      case QEvent::MouseButtonRelease: name = "release"; break;
      case QEvent::MouseButtonDblClick: name = "double"; break;
      case QEvent::MouseMove: name = "move"; break;
      case QEvent::Wheel: name = "wheel"; break;
      default: return QWidget::event(e);
    }
    const QPoint p = static_cast<QSinglePointEvent*>(e)->position().toPoint();
    Log << QString("%1 %2,%3").arg(name).arg(p.x()).arg(p.y());
    e->accept();
    return true;
  }
};
