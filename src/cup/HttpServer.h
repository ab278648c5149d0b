// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "cup/Service.h"

struct MHD_Daemon;

namespace cup {

// The limits that keep one client, or many, from tying the server up.
struct ServerLimits {
  unsigned threads = 8;  // each with its own database connection; writers wait for commits
  // Open at once, all clients together (shared out among the threads). Near
  // the limit a new connection closes the one that has waited longest for
  // a request.
  unsigned connections = 512;
  unsigned connectionsPerClient = 128;  // an IPv4 address or an IPv6 /64; 0 for no cap
  // A connection not being answered must deliver a whole request within
  // this time of its opening or of its last answer.
  unsigned requestTimeoutSeconds = 10;
  unsigned idleTimeoutSeconds = 15;  // a connection that sends and takes nothing for this long is closed
  std::size_t headerBytes = std::size_t{16} * 1024;  // request line and headers; more is answered 414 or 431
  std::size_t bodyBytes = std::size_t{4} * 1024;     // the join form is tiny; more is answered 413
};

class ServerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Serves the Service over HTTP/1.1 with libmicrohttpd: a pool of threads
// polling with epoll, the limits above enforced before a request reaches
// the Service; a thread of its own closes the connections whose request is
// overdue. Refusals and closings for the limits are logged, once an
// interval for each kind, with the client's address.
class HttpServer {
 public:
  HttpServer(Service& service, ServerLimits limits);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens on "HOST:PORT" or "[IPV6]:PORT"; port 0 takes a free one.
  // Throws ServerError.
  void Start(const QString& address);
  std::uint16_t Port() const { return port_; }
  // Stops taking connections, lets the requests under way finish (for the
  // grace time at most; their answers say the connection closes), then
  // closes every connection. Gives how many requests were cut off.
  int Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(0));

  Service& service() { return service_; }
  const ServerLimits& limits() const { return limits_; }
  bool stopping() const { return stopping_.load(std::memory_order_relaxed); }
  // From the first sight of a request's headers to its answer's end; false
  // (the request is not to be served) once the server has stopped waiting
  // for the requests under way.
  bool RequestBegan();
  void RequestEnded();
  // The account of the open connections and the thread that closes those
  // overdue (HttpServer.cpp), for the callbacks of libmicrohttpd.
  struct Connections;
  Connections& connections() { return *connections_; }

 private:
  Service& service_;
  ServerLimits limits_;
  std::unique_ptr<Connections> connections_;
  MHD_Daemon* daemon_ = nullptr;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex activeMutex_;
  std::condition_variable drained_;
  int active_ = 0;
  bool serving_ = true;
};

}  // namespace cup
