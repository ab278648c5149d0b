// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed corpus of replays (games as the session records them, hand
// written, damaged), through the same checks as the fuzz target.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../fuzz/replay_checks.h"

namespace {

TEST(Corpus, ReplaysReadReplayAndGetAVerdictSafely) {
  const QDir dir(QStringLiteral(GRAVOK_SOURCE_DIR "/tests/fuzz/corpus/replays"));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 10);
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(fuzz::CheckReplay(file.readAll()), "") << name.toStdString();
  }
}

}  // namespace
