// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "cup/PageCache.h"
#include "cup/RateLimiter.h"
#include "cup/Storage.h"
#include "scores/ResultBlock.h"

namespace cup {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One HTTP request as the transport hands it over, already within its size
// limits. Query arguments are percent-decoded bytes.
struct Request {
  QByteArray method;
  QByteArray path;
  HeaderList query;
  QByteArray contentType;
  QByteArray body;
  QByteArray client;  // the peer's address, for the rate limits
  // The headers that tell whose page sent the request (empty when absent).
  QByteArray host;
  QByteArray origin;
  QByteArray fetchSite;  // Sec-Fetch-Site
};

struct Response {
  int status = 200;
  QByteArray contentType;
  QByteArray body;
  HeaderList headers;
};

struct ServiceSettings {
  scores::ScrambleTable table = scores::BuildScrambleTable();
  double writesPerMinute = 30;  // joins and submissions per client address; 0 for no limit
  double writeBurst = 20;
  int standingsShown = 50;
  int recentShown = 15;
  // How often the database's change counter is read, so that pages follow
  // what other servers sharing it (and the operator's commands) changed.
  std::int64_t changeCheckMs = 1000;
  // How long a health probe's answer holds.
  std::int64_t healthProbeMs = 1000;
};

// What the cup answers: routes each request to its page, its check and its
// storage. Knows nothing of sockets, so tests call it directly. Thread-safe
// when storage() gives each thread its own connection.
class Service {
 public:
  using StorageForThread = std::function<Storage&()>;
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds

  Service(StorageForThread storage, Clock clock, ServiceSettings settings = {});
  Response Handle(const Request& request);

 private:
  Response Home();
  Response Submit(const Request& request);
  Response LookAtSubmission(const Request& request);
  Response JoinForm();
  Response Join(const Request& request);
  Response Welcome(const QByteArray& number);
  Response PlayerPage(const QByteArray& number);
  Response StandingsJson(const Request& request);
  Response PlayerJson(const QByteArray& number);
  Response Health();
  Response Failure(const Request& request, const StorageError& error);
  QByteArray RenderHome();
  // Logs a refused request with the client's address (repeats counted).
  void Refused(const Request& request, const QString& why);

  // What this server changed: the pages that show it. Without a player,
  // every page.
  void Changed(std::optional<std::int32_t> player);
  // At most once per changeCheckMs: whether the database changed behind
  // this server's back.
  void FollowDatabase();

  StorageForThread storage_;
  Clock clock_;
  ServiceSettings settings_;
  RateLimiter writes_;
  PageCache home_;
  std::array<std::unique_ptr<PageCache>, 4> standings_;  // by game type
  KeyedPageCache playerPages_;
  KeyedPageCache playerJson_;
  std::atomic<std::int64_t> nextChangeCheckMs_{0};
  std::atomic<std::int64_t> seenChanges_{-1};
  std::mutex healthMutex_;  // one probe at a time; guards the three below
  bool healthProbed_ = false;
  std::int64_t healthProbedMs_ = 0;
  bool healthy_ = false;
};

}  // namespace cup
