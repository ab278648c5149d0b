// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>

namespace cup {

// What the connection table allows.
struct ConnectionRules {
  unsigned connections = 512;  // open at once
  unsigned perClient = 128;    // open at once from one client (ClientKey); 0 for no cap
  // A connection that is not being answered must deliver a whole request,
  // headers and body, within this time of its opening or of its previous
  // answer; a client that sends a byte now and then is no exception.
  std::int64_t requestMs = 10000;
  // When fewer slots than this are free, opening a connection closes the
  // one that has waited longest for its request, so that a table full of
  // idle or slow connections still takes a new one.
  unsigned spare = 32;
};

// The server's account of its open connections: whose they are, which are
// being answered, since when the others wait for a request. It decides
// which to close; the caller closes them. Time is given by the caller
// (milliseconds of a steady clock). Not thread-safe: the caller serialises,
// and closes a socket before it lets Close be called for it, so that a
// socket number is never reused under it.
class ConnectionTable {
 public:
  using Socket = int;
  struct Connection;
  // A connection to close, and why the caller may want to tell.
  struct ToClose {
    Socket socket = -1;
    QByteArray client;
    std::int64_t waitedMs = 0;  // since it last had a request answered, or opened
  };
  using Closer = std::function<void(const ToClose&)>;

  explicit ConnectionTable(ConnectionRules rules) : rules_(rules) {}
  ConnectionTable(const ConnectionTable&) = delete;
  ConnectionTable& operator=(const ConnectionTable&) = delete;

  // Whether one more connection of the client stays within its cap.
  bool MayOpen(const QByteArray& client) const;
  // A connection opened, waiting for its first request. When the table is
  // nearly full, close is called for the connection that has waited longest
  // (never this one).
  Connection* Open(Socket socket, const QByteArray& client, std::int64_t nowMs, const Closer& close);
  // Its request arrived whole: it is being answered, and has no deadline.
  void RequestWhole(Connection* connection);
  // Its answer went out: it waits for the next request from now.
  void Answered(Connection* connection, std::int64_t nowMs);
  // It is closed; the pointer is no longer valid.
  void Close(Connection* connection);

  // Calls close for each connection whose deadline has passed, once each.
  void CloseOverdue(std::int64_t nowMs, const Closer& close);
  // The first deadline still to come, if a connection waits.
  std::optional<std::int64_t> NextDeadline() const;

  static const QByteArray& ClientOf(const Connection* connection);
  unsigned OpenCount() const { return open_; }
  const ConnectionRules& rules() const { return rules_; }

 private:
  void StartWaiting(Connection* c, std::int64_t nowMs);
  void StopWaiting(Connection* c);
  ToClose Closing(Connection* c, std::int64_t nowMs);

  ConnectionRules rules_;
  std::list<Connection> connections_;  // owns them; a node never moves
  // Those waiting for a request, the longest waiting first: each came
  // later than the one before, so this is also the order of deadlines.
  Connection* oldest_ = nullptr;
  Connection* newest_ = nullptr;
  unsigned open_ = 0;  // not counting those being closed
  QHash<QByteArray, unsigned> perClient_;
};

struct ConnectionTable::Connection {
  Socket socket = -1;
  QByteArray client;
  std::list<Connection>::iterator self;
  bool waiting = false;
  bool closing = false;  // handed to a Closer, not yet Closed
  std::int64_t sinceMs = 0;
  Connection* older = nullptr;  // in the waiting list
  Connection* newer = nullptr;
};

}  // namespace cup
