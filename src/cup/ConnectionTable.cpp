// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/ConnectionTable.h"

#include <algorithm>
#include <iterator>

namespace cup {

bool ConnectionTable::MayOpen(const QByteArray& client) const {
  return rules_.perClient == 0 || perClient_.value(client) < rules_.perClient;
}

ConnectionTable::Connection* ConnectionTable::Open(Socket socket, const QByteArray& client,
                                                   std::int64_t nowMs, const Closer& close) {
  connections_.emplace_back();
  Connection* c = &connections_.back();
  c->self = std::prev(connections_.end());
  c->socket = socket;
  c->client = client;
  ++open_;
  ++perClient_[client];
  // (This one is not waiting yet, so it is not the one closed.)
  if (open_ + rules_.spare > rules_.connections && oldest_) close(Closing(oldest_, nowMs));
  StartWaiting(c, nowMs);
  return c;
}

void ConnectionTable::RequestWhole(Connection* connection) { StopWaiting(connection); }

void ConnectionTable::Answered(Connection* connection, std::int64_t nowMs) {
  if (!connection->closing) StartWaiting(connection, nowMs);
}

void ConnectionTable::Close(Connection* connection) {
  StopWaiting(connection);
  if (!connection->closing) --open_;
  const auto count = perClient_.find(connection->client);
  if (--count.value() == 0) perClient_.erase(count);
  connections_.erase(connection->self);
}

void ConnectionTable::CloseOverdue(std::int64_t nowMs, const Closer& close) {
  while (oldest_ && oldest_->sinceMs + rules_.requestMs <= nowMs) close(Closing(oldest_, nowMs));
}

std::optional<std::int64_t> ConnectionTable::NextDeadline() const {
  if (!oldest_) return std::nullopt;
  return oldest_->sinceMs + rules_.requestMs;
}

const QByteArray& ConnectionTable::ClientOf(const Connection* connection) { return connection->client; }

void ConnectionTable::StartWaiting(Connection* c, std::int64_t nowMs) {
  StopWaiting(c);
  // Times come from one steady clock, but from several threads: a time a
  // little behind the newest is taken as the newest's, to keep the order.
  c->sinceMs = newest_ ? std::max(nowMs, newest_->sinceMs) : nowMs;
  c->waiting = true;
  c->older = newest_;
  c->newer = nullptr;
  (newest_ ? newest_->newer : oldest_) = c;
  newest_ = c;
}

void ConnectionTable::StopWaiting(Connection* c) {
  if (!c->waiting) return;
  (c->older ? c->older->newer : oldest_) = c->newer;
  (c->newer ? c->newer->older : newest_) = c->older;
  c->older = c->newer = nullptr;
  c->waiting = false;
}

ConnectionTable::ToClose ConnectionTable::Closing(Connection* c, std::int64_t nowMs) {
  StopWaiting(c);
  c->closing = true;
  --open_;
  return {c->socket, c->client, nowMs - c->sinceMs};
}

}  // namespace cup
