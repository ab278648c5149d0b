// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "cup/Storage.h"

namespace cup {

// One database connection per thread, connected on the thread's first
// query and closed when the pool goes (after every thread that used it has
// stopped).
class StoragePool {
 public:
  StoragePool(DatabaseUrl url, QString password) : url_(std::move(url)), password_(std::move(password)) {}
  Storage& ForThisThread();

 private:
  DatabaseUrl url_;
  QString password_;
  std::shared_ptr<GroupCommit> writes_ = std::make_shared<GroupCommit>();
  std::mutex mutex_;
  std::map<std::thread::id, std::unique_ptr<Storage>> connections_;
};

}  // namespace cup
