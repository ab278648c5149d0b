// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <cstdint>
#include <functional>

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
  QByteArray RenderHome();

  StorageForThread storage_;
  Clock clock_;
  ServiceSettings settings_;
  RateLimiter writes_;
  PageCache home_;
};

}  // namespace cup
