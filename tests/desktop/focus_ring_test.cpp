// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ring that marks the focused control of a dialog: where it shows, when,
// and that it is drawn.

#include "desktop/FocusRing.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A small dialog of three controls, shown and active.
struct Dialog {
  Dialog() {
    window = std::make_unique<QDialog>();
    window->resize(240, 120);
    first = new QPushButton(QStringLiteral("First"), window.get());
    first->setGeometry(10, 10, 100, 28);
    second = new QPushButton(QStringLiteral("Second"), window.get());
    second->setGeometry(120, 10, 100, 28);
    field = new QLineEdit(window.get());
    field->setGeometry(10, 60, 210, 24);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    first->setFocus();
  }
  std::unique_ptr<QDialog> window;
  QPushButton* first;
  QPushButton* second;
  QLineEdit* field;
};

TEST(FocusRing, MarksTheFocusedControlWhileTheKeyboardIsInUse) {
  desktop::FocusRing ring;
  Dialog d;
  EXPECT_TRUE(ring.Shown().isEmpty()) << "no key pressed yet: the dialog looks as it always did";

  QTest::keyClick(d.first, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), d.second);
  EXPECT_EQ(ring.Shown(), d.second->geometry());

  // Drawn over the control's edge in the focus shade, not inside it.
  const QImage shot = d.window->grab().toImage();
  const QColor shade = d.window->palette().color(QPalette::Active, QPalette::Highlight).darker(125);
  const QRect at = d.second->geometry();
  for (const QPoint edge : {QPoint(at.left(), at.center().y()), QPoint(at.center().x(), at.bottom())}) {
    const QColor drawn = shot.pixelColor(edge * shot.devicePixelRatio());
    EXPECT_LE(std::abs(drawn.red() - shade.red()) + std::abs(drawn.green() - shade.green()) +
                  std::abs(drawn.blue() - shade.blue()),
              60)
        << "at " << edge.x() << "," << edge.y() << ": " << drawn.name().toStdString();
  }

  d.field->setFocus();
  EXPECT_EQ(ring.Shown(), d.field->geometry()) << "it follows the focus";
  d.field->move(10, 90);
  EXPECT_EQ(ring.Shown(), d.field->geometry()) << "and the control";

  // The game's own presses of its buttons are no player's mouse.
  QMouseEvent synthetic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(d.window.get(), &synthetic);
  EXPECT_FALSE(ring.Shown().isEmpty());
  QTest::mouseClick(d.first, Qt::LeftButton);
  EXPECT_TRUE(ring.Shown().isEmpty()) << "a mouse button hides it";
  QTest::keyClick(d.first, Qt::Key_Tab);
  EXPECT_EQ(ring.Shown(), d.second->geometry()) << "a key brings it back";
}

TEST(FocusRing, MovesFromDialogToDialogAndOutlivesThem) {
  desktop::FocusRing ring;
  auto d = std::make_unique<Dialog>();
  QTest::keyClick(d->first, Qt::Key_Tab);
  ASSERT_FALSE(ring.Shown().isEmpty());
  d.reset();  // the ring goes with its dialog
  EXPECT_TRUE(ring.Shown().isEmpty());

  Dialog other;
  QTest::keyClick(other.first, Qt::Key_Tab);
  EXPECT_EQ(ring.Shown(), other.second->geometry());

  // A window that is no dialog gets no ring.
  QWidget plain;
  auto* field = new QLineEdit(&plain);
  plain.show();
  plain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  field->setFocus();
  EXPECT_TRUE(ring.Shown().isEmpty());
}

}  // namespace
