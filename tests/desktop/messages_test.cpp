// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Messages to the player are plain boxes: the text and an OK button.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "desktop/Messages.h"

namespace {

TEST(Messages, AMessageIsAPlainBoxWithOk) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->text(), "Game is over!");
    EXPECT_EQ(box->windowTitle(), "Vantorel Gravok Cup");
    box->accept();
  });
  desktop::ShowMessage(nullptr, QStringLiteral("Game is over!"));
  EXPECT_TRUE(seen);
}

}  // namespace
