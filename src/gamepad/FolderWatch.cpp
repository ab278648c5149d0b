// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace gamepad {
namespace {

// Turns inotify events into calls of changed_ from the Qt event loop. The constructor opens a
// non-blocking descriptor, attaches a notifier and lets Watch choose the folder or its parent.
// Read runs when the notifier fires, empties the descriptor and calls changed_ once for the whole
// batch, without saying what changed.
constexpr std::uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

FolderWatch::FolderWatch(QString folder, std::function<void()> changed)
    : folder_(std::move(folder)), changed_(std::move(changed)) {
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;  // no more watches for this user: the pads present at the start still count
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Read(); });
  Watch();
}

FolderWatch::~FolderWatch() {
  // The notifier must go before its descriptor is closed.
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void FolderWatch::Watch() {
  if (watch_ >= 0) ::inotify_rm_watch(fd_, watch_);
  onParent_ = !QFileInfo::exists(folder_);
  // For "/dev/input" the parent is "/dev"; with a trailing slash, absolutePath would give the
  // folder itself.
  const QString watched = onParent_ ? QFileInfo(folder_).absolutePath() : folder_;
  watch_ = ::inotify_add_watch(fd_, QFile::encodeName(watched).constData(), kChanges);
}

void FolderWatch::Read() {
  // The records are read in place, so the buffer needs their alignment.
  alignas(inotify_event) char buffer[4096];
  bool rewatch = false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // With the queue empty, the non-blocking read fails, which ends the loop.
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // The folder came (seen from its parent), or went.
      if (onParent_ || (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) != 0) rewatch = true;
      // Records vary in length: len counts the name bytes after the fixed part, padding included.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (rewatch) Watch();
  changed_();
}

}  // namespace gamepad
