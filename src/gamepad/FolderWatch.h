// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace gamepad {

// Tells when entries of a folder come, go, are renamed or change their
// owner or mode, through inotify: the game sleeps until then. A folder that
// is not there yet is waited for in its parent (whose changes are told too,
// until it comes). The game's own watch, rather than QFileSystemWatcher,
// whose engines the game would otherwise never load.
class FolderWatch {
 public:
  FolderWatch(QString folder, std::function<void()> changed);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

 private:
  // Watches the folder, or its parent while it is missing.
  void Watch();
  void Read();

  QString folder_;
  std::function<void()> changed_;
  int fd_ = -1;
  int watch_ = -1;
  bool onParent_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace gamepad
