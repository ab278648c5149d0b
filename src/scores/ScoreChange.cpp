// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreChange.h"

#include "files/FileLock.h"

namespace scores {
namespace {

// Runs a change of the score file as one cycle of lock, reload, change and save, and builds the
// changes as closures. A closure may run on the reloaded lists or on the copy taken at entry, so
// it carries record bytes, not positions. A type outside the lists yields null here, and the
// closure then reports false.
ScoreList* ListOf(ScoreLists& lists, int type) {
  if (type < 0 || type >= static_cast<int>(lists.size())) return nullptr;
  return &lists[static_cast<std::size_t>(type)];
}

}  // namespace

QString ScoreLockPath(const QString& path) { return path + QStringLiteral(".lock"); }

SaveStatus ChangeScoreFile(const QString& path, ScoreLists& lists, const ScoreChange& change,
                           const ScoreFileAccess& access) {
  // Copied before the reload, because LoadFromFile empties the lists before it reads.
  const ScoreLists shown = lists;
  // The change is not lost from sight when the file cannot take it.
  const auto keepInMemory = [&](SaveStatus status) {
    lists = shown;
    change(lists);
    return status;
  };

  files::FileLock lock(ScoreLockPath(path));
  switch (lock.Acquire(access.LockWait)) {
    case files::FileLock::Result::Locked: break;
    case files::FileLock::Result::Busy: return keepInMemory(SaveStatus::Busy);
    case files::FileLock::Result::NotOpened: return keepInMemory(SaveStatus::NotOpened);
  }
  // Missing passes like Loaded: the change then applies to empty lists, and an append creates the
  // file.
  if (LoadFromFile(path, lists, access.Open) == LoadStatus::Failed) {
    if (access.Tell) access.Tell(QStringLiteral("Cannot save file!"));
    return keepInMemory(SaveStatus::ReadFailed);
  }
  if (!change(lists)) return SaveStatus::Unchanged;
  // A failed save needs no keepInMemory, since the reloaded lists already hold the change.
  return SaveToFile(path, lists, access.Tell);
}

ScoreChange AppendRecord(int type, QByteArray record) {
  return [type, record = std::move(record)](ScoreLists& lists) {
    ScoreList* list = ListOf(lists, type);
    if (!list) return false;
    list->append(record);
    return true;
  };
}

ScoreChange RemoveRecords(int type, QList<QByteArray> records) {
  return [type, records = std::move(records)](ScoreLists& lists) {
    ScoreList* list = ListOf(lists, type);
    if (!list) return false;
    bool removed = false;
    // removeOne stands first so that it runs even after a hit. Records A, A against a list A, B, A
    // leave B.
    for (const QByteArray& record : records) removed = list->removeOne(record) || removed;
    return removed;
  };
}

ScoreChange ReplaceRecord(int type, QByteArray before, QByteArray after) {
  return [type, before = std::move(before), after = std::move(after)](ScoreLists& lists) {
    ScoreList* list = ListOf(lists, type);
    const qsizetype at = list ? list->indexOf(before) : -1;
    if (at < 0) return false;
    (*list)[at] = after;
    return true;
  };
}

}  // namespace scores
