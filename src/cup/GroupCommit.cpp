// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/GroupCommit.h"

namespace cup {

// Queues the write, then loops until it is done, either sleeping while another thread commits or
// taking the whole queue as its own batch; an unfinished write is thus either in waiting_ or in
// the running batch.
void GroupCommit::Run(Write& write, const Commit& commit) {
  std::unique_lock lock(mutex_);
  waiting_.push_back(&write);
  while (!write.done) {
    if (committing_) {
      finished_.wait(lock);
      continue;
    }
    committing_ = true;
    std::vector<Write*> batch;
    batch.swap(waiting_);
    // Unlocked during the commit, so that other threads can queue writes for the next batch.
    lock.unlock();
    std::exception_ptr error;
    try {
      commit(batch);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    for (Write* w : batch) {
      w->done = true;
      if (error) w->error = error;
    }
    committing_ = false;
    finished_.notify_all();
  }
  if (write.error) std::rethrow_exception(write.error);
}

}  // namespace cup
