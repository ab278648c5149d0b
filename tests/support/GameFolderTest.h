// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>

#include "desktop/Browser.h"
#include "desktop/Fonts.h"
#include "desktop/Messages.h"
#include "files/Paths.h"
#include "platform/Seams.h"

// A test that runs the game's windows against a folder of their own: the
// settings and score files live in a fresh temporary folder, message boxes
// and questions are recorded (questions answered with `answer`) and web
// addresses are recorded instead of opened.
class GameFolderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { desktop::InstallFontSubstitutions(); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    seams->Folders = platform::GameFolders{dir.path(), dir.filePath(QStringLiteral("user"))};
    seams->Boxes = [this](platform::BoxKind kind, const QString& text) {
      messages << text;
      return kind == platform::BoxKind::Question ? answer : platform::Answer::Ok;
    };
    seams->Browser = [this](const QString& address) {
      opened << address;
      return true;
    };
  }

  QTemporaryDir dir;
  QStringList messages;  // every box shown, in order
  QStringList opened;    // every web address handed to the browser
  platform::Answer answer = platform::Answer::Yes;
  // Ends with the test; a derived fixture or the test itself sets more.
  platform::ScopedSeams seams;
};
