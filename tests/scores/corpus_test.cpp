// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed corpus of damaged files, through the same checks as the fuzz
// targets, plus the settings record on each settings file.
#include "../fuzz/fuzz_checks.h"

#include "settings/GameState.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

QStringList CorpusFiles(const QString& kind) {
  const QDir dir(QStringLiteral(GRAVOK_TEST_DATA "/../fuzz/corpus/") + kind);
  QStringList files;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) files << dir.filePath(name);
  return files;
}

TEST(Corpus, ScoreFilesLoadSafely) {
  const QStringList files = CorpusFiles("scores");
  ASSERT_FALSE(files.isEmpty());
  for (const QString& f : files)
    EXPECT_EQ(fuzz::CheckScoreFile(testfiles::ReadAll(f)), "") << f.toStdString();
}

TEST(Corpus, SettingsFilesReadSafely) {
  const QStringList files = CorpusFiles("settings");
  ASSERT_FALSE(files.isEmpty());
  for (const QString& f : files) {
    EXPECT_EQ(fuzz::CheckSettingsFile(testfiles::ReadAll(f)), "") << f.toStdString();
    const GameState s(f);
    EXPECT_TRUE(s.GetGameType() >= 0 && s.GetGameType() <= 3) << f.toStdString();
    EXPECT_TRUE(s.GetSize() >= 0 && s.GetSize() <= 2) << f.toStdString();
    EXPECT_TRUE(s.GetSpeed() >= 0 && s.GetSpeed() <= 6) << f.toStdString();
  }
}

}  // namespace
