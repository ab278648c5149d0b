// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace cup {

class Storage;

// Writes of many threads committed together: a thread that brings a write
// while none is committing becomes the committer and takes every write that
// waits, its own and the others', into one transaction; the others sleep
// until theirs is done. Under load one commit carries many results; alone,
// a write is committed at once. One per database per process.
class GroupCommit {
 public:
  struct Write {
    std::function<void(Storage& committer)> apply;  // runs inside the committer's transaction
    bool done = false;
    std::exception_ptr error;
  };
  // runs the writes in one transaction on the calling thread's connection;
  // throws (and so fails every write of the batch) when it cannot commit.
  using Commit = std::function<void(const std::vector<Write*>&)>;

  // Returns once the write is committed; rethrows its failure.
  void Run(Write& write, const Commit& commit);

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Write*> waiting_;
  bool committing_ = false;
};

}  // namespace cup
