// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/ConnectionTable.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <vector>

#include "cup/ClientAddress.h"

using cup::ConnectionTable;

namespace {

// A table of 8 with 2 spare, a deadline of 10 s and a cap of 3 a client;
// what it closes is collected.
class ConnectionTableTest : public ::testing::Test {
 protected:
  static cup::ConnectionRules Rules() {
    cup::ConnectionRules rules;
    rules.connections = 8;
    rules.spare = 2;
    rules.requestMs = 10000;
    rules.perClient = 3;
    return rules;
  }
  ConnectionTable::Connection* Open(int socket, const QByteArray& client, std::int64_t now) {
    return table_.Open(socket, client, now, collect_);
  }
  std::vector<int> Closed() {
    std::vector<int> sockets;
    for (const auto& c : closed_) sockets.push_back(c.socket);
    closed_.clear();
    return sockets;
  }

  ConnectionTable table_{Rules()};
  std::vector<ConnectionTable::ToClose> closed_;
  ConnectionTable::Closer collect_ = [this](const ConnectionTable::ToClose& c) { closed_.push_back(c); };
};

TEST_F(ConnectionTableTest, ARequestMustArriveWholeWithinTheDeadlineOfItsOpeningOrLastAnswer) {
  auto* silent = Open(1, "a", 0);
  auto* answered = Open(2, "b", 1000);
  auto* busy = Open(3, "c", 2000);
  EXPECT_EQ(table_.NextDeadline(), 10000);
  table_.RequestWhole(answered);
  table_.Answered(answered, 6000);  // waits again from here
  table_.RequestWhole(busy);        // being answered: no deadline however long it takes

  table_.CloseOverdue(9999, collect_);
  EXPECT_TRUE(Closed().empty());
  table_.CloseOverdue(10000, collect_);
  EXPECT_EQ(Closed(), std::vector<int>{1});
  EXPECT_EQ(table_.NextDeadline(), 16000);
  table_.CloseOverdue(15000, collect_);
  EXPECT_TRUE(Closed().empty()) << "closed once only";
  table_.CloseOverdue(100000, collect_);
  EXPECT_EQ(Closed(), std::vector<int>{2});
  EXPECT_FALSE(table_.NextDeadline());

  // Closed by the caller at last: what was closed for its deadline is not
  // taken up again, and an answer that comes late changes nothing.
  table_.Answered(silent, 100000);
  EXPECT_FALSE(table_.NextDeadline());
  for (auto* c : {silent, answered, busy}) table_.Close(c);
  EXPECT_EQ(table_.OpenCount(), 0u);
}

TEST_F(ConnectionTableTest, ANearlyFullTableClosesTheConnectionThatWaitedLongest) {
  std::vector<ConnectionTable::Connection*> open;
  for (int socket = 1; socket <= 6; ++socket)
    open.push_back(Open(socket, QByteArray::number(socket), socket));
  EXPECT_TRUE(Closed().empty()) << "two slots are still free";
  // The first is being answered: the second waited longest.
  table_.RequestWhole(open[0]);
  Open(7, "7", 7);
  EXPECT_EQ(closed_.front().waitedMs, 5);
  EXPECT_EQ(Closed(), std::vector<int>{2});
  // The third answered lately: the fourth is now the one.
  table_.RequestWhole(open[2]);
  table_.Answered(open[2], 8);
  Open(8, "8", 9);
  EXPECT_EQ(Closed(), std::vector<int>{4});
  EXPECT_EQ(table_.OpenCount(), 6u);
  // Those closed free their slots when they go.
  table_.Close(open[1]);
  table_.Close(open[3]);
  EXPECT_EQ(table_.OpenCount(), 6u);
  Open(9, "9", 10);
  EXPECT_EQ(Closed(), std::vector<int>{5});
}

TEST_F(ConnectionTableTest, ANearlyFullTableOfConnectionsBeingAnsweredClosesNone) {
  for (int socket = 1; socket <= 8; ++socket)
    table_.RequestWhole(Open(socket, QByteArray::number(socket), 0));
  EXPECT_TRUE(Closed().empty());
}

TEST_F(ConnectionTableTest, EachClientHasItsCapOfConnections) {
  std::vector<ConnectionTable::Connection*> mine;
  for (int socket = 1; socket <= 3; ++socket) {
    EXPECT_TRUE(table_.MayOpen("2001:db8::/64"));
    mine.push_back(Open(socket, "2001:db8::/64", 0));
  }
  EXPECT_FALSE(table_.MayOpen("2001:db8::/64"));
  EXPECT_TRUE(table_.MayOpen("2001:db8:0:1::/64"));
  table_.Close(mine.back());
  EXPECT_TRUE(table_.MayOpen("2001:db8::/64"));

  cup::ConnectionRules uncapped = Rules();
  uncapped.perClient = 0;
  ConnectionTable table(uncapped);
  for (int socket = 1; socket <= 8; ++socket) table.Open(socket, "one", 0, collect_);
  EXPECT_TRUE(table.MayOpen("one"));
}

// The client of a connection as the caps and the rate limits count it.
TEST(ClientKey, IsTheIpv4AddressOrTheIpv6Slash64) {
  const auto v6 = [](const char* text) {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    EXPECT_EQ(inet_pton(AF_INET6, text, &address.sin6_addr), 1) << text;
    return cup::ClientKey(reinterpret_cast<const sockaddr*>(&address));
  };
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  ASSERT_EQ(inet_pton(AF_INET, "192.0.2.7", &v4.sin_addr), 1);
  EXPECT_EQ(cup::ClientKey(reinterpret_cast<const sockaddr*>(&v4)), "192.0.2.7");
  EXPECT_EQ(v6("2001:db8:1:2:aaaa:bbbb:cccc:dddd"), "2001:db8:1:2::/64");
  EXPECT_EQ(v6("2001:db8:1:2::1"), v6("2001:db8:1:2:ffff:ffff:ffff:ffff"));
  EXPECT_NE(v6("2001:db8:1:2::1"), v6("2001:db8:1:3::1"));
  EXPECT_EQ(cup::ClientKey(nullptr), "?");
}

}  // namespace
