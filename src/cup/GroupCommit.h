// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "cup/Submission.h"

namespace cup {

// What became of a submission at the storage.
enum class RecordOutcome { Stored, AlreadyRecorded, UnknownPlayer, PlayerHidden };

// Results of many threads committed together: a thread that brings a result
// while none is committing becomes the committer and takes every result
// that waits, its own and the others', into one transaction; the others
// sleep until theirs is done. Under load one commit carries many results;
// alone, a result is committed at once. One per database per process.
class GroupCommit {
 public:
  struct Write {
    const Submission* result = nullptr;
    std::int64_t receivedUnixMs = 0;
    RecordOutcome outcome = RecordOutcome::AlreadyRecorded;  // set by the commit
    bool done = false;
    std::exception_ptr error;
  };
  // Stores the results in one transaction on the calling thread's
  // connection, setting each outcome; throws (and so fails every write of
  // the batch) when it cannot commit.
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
