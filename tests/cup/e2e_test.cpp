// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real gravok-cupd over loopback HTTP, fed with the addresses the
// game's own publishing code builds.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "CupServer.h"
#include "PgCluster.h"
#include "scores/ResultBlock.h"

namespace {

// On SQLite in the data folder, and on a throwaway PostgreSQL cluster.
class CupEndToEndOn : public ::testing::TestWithParam<cup::DatabaseKind> {
 protected:
  void SetUp() override {
    if (GetParam() == cup::DatabaseKind::Postgres) {
      QString why;
      PgCluster* cluster = PgCluster::Shared(&why);
      if (!cluster) GTEST_SKIP() << qPrintable(why);
      const auto url = cluster->NewDatabase();
      ASSERT_TRUE(url);
      arguments_ = {QStringLiteral("--database"), url->Display()};
    }
  }
  QStringList arguments_;
};

INSTANTIATE_TEST_SUITE_P(Databases, CupEndToEndOn,
                         ::testing::Values(cup::DatabaseKind::Sqlite, cup::DatabaseKind::Postgres),
                         [](const auto& param) {
                           return param.param == cup::DatabaseKind::Sqlite ? "Sqlite" : "Postgres";
                         });

TEST_P(CupEndToEndOn, APublishedResultReachesEveryPageOnce) {
  QTemporaryDir dir;
  CupServer server(dir.path(), arguments_);
  ASSERT_TRUE(server.Started()) << server.Log().constData();

  const Reply joined = Fetch(server.Base() + "join", "name=Maja+%3Cb%3EBee%3C%2Fb%3E");
  ASSERT_EQ(joined.status, 200) << joined.body.constData();
  const std::int32_t number = JoinedNumber(joined);
  ASSERT_GT(number, 0);

  const QString address =
      scores::ResultAddress(Record(3, 4321), {number, 1}, scores::BuildScrambleTable(), server.Base());
  ASSERT_TRUE(address.startsWith(server.Base() + "cgi-bin/selvanor.pl?res="));
  const Reply stored = Fetch(address);
  EXPECT_EQ(stored.status, 200);
  EXPECT_TRUE(stored.body.contains("Result recorded")) << stored.body.constData();
  EXPECT_TRUE(stored.body.contains("Classic quinzo"));
  EXPECT_TRUE(stored.body.contains("<b>1</b>"));
  const Reply again = Fetch(address);
  EXPECT_TRUE(again.body.contains("already recorded"));

  const QByteArray shownName = "Maja &lt;b&gt;Bee&lt;/b&gt;";
  for (const QString& page : {server.Base(), server.Base() + "player/" + QString::number(number)}) {
    const Reply r = Fetch(page);
    EXPECT_EQ(r.status, 200) << qPrintable(page);
    EXPECT_TRUE(r.body.contains(shownName)) << qPrintable(page);
    EXPECT_TRUE(r.body.contains("4321")) << qPrintable(page);
    EXPECT_EQ(r.body.count("4321"), page == server.Base() ? 2 : 1) << "the result is listed once";
  }

  const QJsonObject standings =
      QJsonDocument::fromJson(Fetch(server.Base() + "api/standings?type=3").body).object();
  const QJsonArray rows = standings[QStringLiteral("standings")].toArray();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][QStringLiteral("player")].toInt(), number);
  EXPECT_EQ(rows[0][QStringLiteral("name")].toString(), QStringLiteral("Maja <b>Bee</b>"));
  EXPECT_EQ(rows[0][QStringLiteral("score")].toInt(), 4321);
  const QJsonObject player =
      QJsonDocument::fromJson(Fetch(server.Base() + "api/player/" + QString::number(number)).body).object();
  EXPECT_EQ(player[QStringLiteral("results")].toArray().size(), 1);
  EXPECT_EQ(Fetch(server.Base() + "healthz").status, 200);

  // Nothing is lost over a restart.
  EXPECT_EQ(server.Stop(), 0);
  CupServer restarted(dir.path(), arguments_);
  ASSERT_TRUE(restarted.Started()) << restarted.Log().constData();
  EXPECT_TRUE(Fetch(restarted.Base()).body.contains("4321"));
}

// Two servers sharing one new database of the test PostgreSQL cluster, with
// no rate limit. Null, with why set, where no cluster can be had.
struct ServerPair {
  QTemporaryDir dirA, dirB;
  std::unique_ptr<CupServer> a, b;
};

std::unique_ptr<ServerPair> TwoServersOnOnePostgresDatabase(QString* why) {
  PgCluster* cluster = PgCluster::Shared(why);
  if (!cluster) return nullptr;
  const auto url = cluster->NewDatabase();
  if (!url) {
    *why = QStringLiteral("the test cluster could not make a database");
    return nullptr;
  }
  const QStringList database{QStringLiteral("--database"), url->Display(), QStringLiteral("--rate-limit"),
                             QStringLiteral("0")};
  auto pair = std::make_unique<ServerPair>();
  pair->a = std::make_unique<CupServer>(pair->dirA.path(), database);
  pair->b = std::make_unique<CupServer>(pair->dirB.path(), database);
  return pair;
}

TEST(CupEndToEnd, TwoServersOnOnePostgresDatabaseStoreEachResultOnceAndLoseNoneOnSigkill) {
  QString why;
  const auto servers = TwoServersOnOnePostgresDatabase(&why);
  if (!servers) GTEST_SKIP() << qPrintable(why);
  CupServer& a = *servers->a;
  CupServer& b = *servers->b;
  ASSERT_TRUE(a.Started() && b.Started()) << a.Log().constData() << b.Log().constData();

  const std::int32_t one = JoinedNumber(Fetch(a.Base() + "join", "name=One"));
  const std::int32_t two = JoinedNumber(Fetch(b.Base() + "join", "name=Two"));
  ASSERT_GT(one, 0);
  ASSERT_GT(two, 0);
  EXPECT_EQ(Fetch(b.Base() + "join", "name=ONE").status, 409) << "a name taken through the other server";

  // Results sent alternately through both servers, each also repeated
  // through the other: stored once, "already recorded" the second time.
  int recordedByA = 0;
  for (int i = 0; i < 20; ++i) {
    CupServer& first = i % 2 ? b : a;
    CupServer& second = i % 2 ? a : b;
    // One record for both: its time is now's, and two calls may fall on
    // either side of a step of the published time.
    const scores::ScoreRecord record = Record(i % 4, 100 + i);
    const auto address = [&](const CupServer& s) {
      return scores::ResultAddress(record, {i % 3 ? one : two, 1}, scores::BuildScrambleTable(), s.Base());
    };
    const Reply stored = Fetch(address(first));
    EXPECT_TRUE(stored.body.contains("Result recorded")) << i;
    if (&first == &a && stored.body.contains("Result recorded")) ++recordedByA;
    EXPECT_TRUE(Fetch(address(second)).body.contains("already recorded")) << i;
  }
  EXPECT_EQ(recordedByA, 10);
  for (int type = 0; type < 4; ++type) {
    const QString path = QStringLiteral("api/standings?type=%1").arg(type);
    EXPECT_EQ(Fetch(a.Base() + path).body, Fetch(b.Base() + path).body) << type;
  }

  // What a server answered as recorded survives its sudden death.
  a.Kill();
  const auto count = [&](std::int32_t player) {
    return QJsonDocument::fromJson(Fetch(b.Base() + "api/player/" + QString::number(player)).body)
        .object()[QStringLiteral("results")]
        .toArray()
        .size();
  };
  EXPECT_EQ(count(one) + count(two), 20);
}

TEST(CupEndToEnd, ResultsAnsweredAsRecordedSurviveSigkillOfOneServerUnderLoad) {
  QString why;
  const auto servers = TwoServersOnOnePostgresDatabase(&why);
  if (!servers) GTEST_SKIP() << qPrintable(why);
  CupServer& a = *servers->a;
  CupServer& b = *servers->b;
  ASSERT_TRUE(a.Started() && b.Started()) << a.Log().constData() << b.Log().constData();

  std::int32_t players[4];
  for (int p = 0; p < 4; ++p) {
    players[p] = JoinedNumber(Fetch((p % 2 ? b : a).Base() + "join", "name=Loader+" + QByteArray::number(p)));
    ASSERT_GT(players[p], 0);
  }

  // Distinct results (each its own score), sent by several clients at once,
  // each client alternately through both servers.
  constexpr int kClients = 4;
  constexpr int kSubmissions = 240;
  struct Submission {
    std::int32_t player;
    int score;
    QByteArray target;  // the address's path and query
    quint16 port;
    Reply reply;
  };
  std::vector<Submission> submissions;
  const quint16 portA = a.Port();
  const quint16 portB = b.Port();
  for (int i = 0; i < kSubmissions; ++i) {
    const std::int32_t player = players[i % 4];
    const int score = 1000 + i;
    const QString address = scores::ResultAddress(
        Record((i / 4) % 4, score), {player, 1}, scores::BuildScrambleTable(), QStringLiteral("http://cup/"));
    submissions.push_back({player,
                           score,
                           address.mid(QStringLiteral("http://cup").size()).toLatin1(),
                           (i / kClients) % 2 ? portB : portA,
                           {}});
  }

  // Server A dies once a third of the submissions are answered (or not),
  // while the clients go on through both.
  std::atomic<int> done{0};
  std::vector<std::unique_ptr<QThread>> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back(QThread::create([&submissions, &done, c] {
      for (auto i = static_cast<std::size_t>(c); i < submissions.size(); i += kClients) {
        submissions[i].reply = BlockingGet(submissions[i].port, submissions[i].target);
        done.fetch_add(1);
        done.notify_all();
      }
    }));
    clients.back()->start();
  }
  for (int seen = done.load(); seen < kSubmissions / 3; seen = done.load()) done.wait(seen);
  a.Kill();
  for (auto& client : clients) ASSERT_TRUE(client->wait(QDeadlineTimer(300000)));

  // Every answer is a recorded result, except A's silence from its death on.
  int recordedByA = 0;
  std::vector<const Submission*> unanswered;
  for (const Submission& s : submissions) {
    if (s.reply.status == 0 && s.port == portA) {
      unanswered.push_back(&s);
      continue;
    }
    ASSERT_EQ(s.reply.status, 200) << s.score << s.reply.body.constData();
    ASSERT_TRUE(s.reply.body.contains("Result recorded")) << s.score;
    if (s.port == portA) ++recordedByA;
  }
  EXPECT_GT(recordedByA, 0);
  EXPECT_FALSE(unanswered.empty()) << "A was killed after the load ended";

  // What A took in without answering may or may not be stored: sent again
  // through B, it is stored now or already was.
  for (const Submission* s : unanswered) {
    const Reply again = BlockingGet(portB, s->target);
    EXPECT_EQ(again.status, 200) << s->score;
    EXPECT_TRUE(again.body.contains("Result recorded") || again.body.contains("already recorded"))
        << s->score;
  }

  // Each result is stored exactly once.
  std::multiset<std::pair<std::int32_t, int>> stored;
  for (std::int32_t player : players) {
    const QJsonArray results =
        QJsonDocument::fromJson(BlockingGet(portB, "/api/player/" + QByteArray::number(player)).body)
            .object()[QStringLiteral("results")]
            .toArray();
    for (const auto& r : results) stored.emplace(player, r[QStringLiteral("score")].toInt());
  }
  std::multiset<std::pair<std::int32_t, int>> sent;
  for (const Submission& s : submissions) sent.emplace(s.player, s.score);
  EXPECT_EQ(stored, sent);
}

// Sends raw bytes and gives the status line of the answer; empty when the
// server closed the connection without one.
QByteArray StatusLine(quint16 port, const QByteArray& request) {
  QTcpSocket socket;
  socket.connectToHost(QStringLiteral("127.0.0.1"), port);
  if (!socket.waitForConnected(10000)) return "no connection";
  socket.write(request);
  QByteArray answer;
  while (!answer.contains("\r\n") && socket.waitForReadyRead(10000)) answer += socket.readAll();
  return answer.left(answer.indexOf("\r\n"));
}

// An operator who asks the program finds every command it has.
TEST(CupEndToEnd, HelpNamesTheOptionsAndEveryCommand) {
  QProcess cupd;
  cupd.start(QStringLiteral(GRAVOK_CUPD), {QStringLiteral("--help")});
  ASSERT_TRUE(cupd.waitForFinished(10000));
  EXPECT_EQ(cupd.exitCode(), 0);
  const QByteArray help = cupd.readAllStandardOutput();
  for (const char* word : {"--listen", "--request-timeout", "copy --from URL --to URL", "results PLAYER",
                           "hide-result ID", "rename-player PLAYER NAME", "audit"})
    EXPECT_TRUE(help.contains(word)) << word << "\n" << help.constData();
}

TEST(CupEndToEnd, OversizedAndMalformedRequestsAreRefusedAndChangeNothing) {
  QTemporaryDir dir;
  CupServer server(dir.path());
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const quint16 port = server.Port();

  const struct {
    const char* what;
    QByteArray request;
    const char* status;
  } cases[] = {
      {"a megabyte of query",
       "GET /cgi-bin/selvanor.pl?res=" + QByteArray(1 << 20, '1') + " HTTP/1.1\r\nHost: x\r\n\r\n",
       "HTTP/1.1 414"},
      {"a megabyte of header",
       "GET / HTTP/1.1\r\nHost: x\r\nX-Junk: " + QByteArray(1 << 20, 'j') + "\r\n\r\n", "HTTP/1.1 431"},
      {"a large body",
       "POST /join HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + QByteArray(100000, 'a'),
       "HTTP/1.1 413"},
      {"a name in invalid UTF-8",
       "POST /join HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
       "11\r\n\r\n"
       "name=%FF%FE",
       "HTTP/1.1 400"},
      {"random query", "GET /cgi-bin/selvanor.pl?%00=%ZZ&res=1;2 HTTP/1.1\r\nHost: x\r\n\r\n",
       "HTTP/1.1 400"},
      {"a form posted from another site's page",
       "POST /join HTTP/1.1\r\nHost: x\r\nOrigin: https://elsewhere.example\r\nContent-Type: "
       "application/x-www-form-urlencoded\r\nContent-Length: 8\r\n\r\nname=Bee",
       "HTTP/1.1 403"},
  };
  for (const auto& c : cases) EXPECT_TRUE(StatusLine(port, c.request).startsWith(c.status)) << c.what;

  const Reply standings = Fetch(QStringLiteral("http://127.0.0.1:%1/api/standings?type=0").arg(port));
  EXPECT_EQ(standings.status, 200) << "the server still answers";
  EXPECT_TRUE(standings.body.contains("\"standings\":[]"));
  EXPECT_EQ(Fetch(QStringLiteral("http://127.0.0.1:%1/api/player/1").arg(port)).status, 404);
}

// A connection from a loopback address of the test's choice (the whole of
// 127.0.0.0/8 is the machine's own), so that one test can be several
// clients; it has sent the given bytes.
std::unique_ptr<QTcpSocket> ConnectFrom(const char* local, quint16 port, const QByteArray& sent = {}) {
  auto socket = std::make_unique<QTcpSocket>();
  EXPECT_TRUE(socket->bind(QHostAddress(QString::fromLatin1(local)))) << local;
  socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  EXPECT_TRUE(socket->waitForConnected(10000)) << local;
  socket->write(sent);
  socket->flush();
  return socket;
}

// Milliseconds until the server closes the connection while the client
// goes on sending the rest a byte every 200 ms (or nothing more), which
// keeps it from ever being idle; -1 when it is still open after 8 s.
qint64 ClosedAfterMs(QTcpSocket& socket, const QByteArray& rest) {
  QElapsedTimer waited;
  waited.start();
  for (qsizetype sent = 0; waited.elapsed() < 8000; ++sent) {
    if (sent < rest.size()) {
      socket.write(rest.mid(sent, 1));
      socket.flush();
    }
    if (socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(200))
      return waited.elapsed();
  }
  return -1;
}

TEST(CupEndToEnd, ARequestThatDoesNotArriveWholeInTimeIsClosedHoweverSlowlyItComes) {
  QTemporaryDir dir;
  // Idle connections would be closed after a minute: what closes them here
  // is the deadline of the request.
  CupServer server(dir.path(), {QStringLiteral("--request-timeout"), QStringLiteral("2"),
                                QStringLiteral("--idle-timeout"), QStringLiteral("60")});
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const struct {
    const char* what;
    QByteArray whole, rest;  // sent at once, then a byte at a time
  } cases[] = {
      {"headers a byte at a time", "GET / HTTP/1.1\r\n",
       "Host: x\r\nX-Slow: " + QByteArray(200, 's') + "\r\n\r\n"},
      {"a join form's body a byte at a time",
       "POST /join HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 200\r\n\r\n",
       "name=" + QByteArray(195, 'n')},
      {"a keep-alive connection idle after its answer", "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n", {}},
  };
  for (const auto& c : cases) {
    const auto socket = ConnectFrom("127.0.0.1", server.Port(), c.whole);
    const qint64 closed = ClosedAfterMs(*socket, c.rest);
    EXPECT_GE(closed, 1000) << c.what;
    EXPECT_NE(closed, -1) << c.what << ": still open";
    EXPECT_LE(closed, 6000) << c.what;
  }
  // Served meanwhile, and logged with the address.
  EXPECT_EQ(Fetch(server.Base() + "healthz").status, 200);
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_TRUE(server.Log().contains("closed a connection from 127.0.0.1: no whole request within 2 s"))
      << server.Log().constData();
}

TEST(CupEndToEnd, ATableFullOfSlowAndIdleConnectionsStillServesANewClient) {
  QTemporaryDir dir;
  CupServer server(dir.path(), {QStringLiteral("--max-connections"), QStringLiteral("16"),
                                QStringLiteral("--max-connections-per-client"), QStringLiteral("4"),
                                QStringLiteral("--threads"), QStringLiteral("2"),
                                QStringLiteral("--request-timeout"), QStringLiteral("60")});
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const quint16 port = server.Port();

  // Four clients fill the table, each to its cap: half of their
  // connections stopped half-way through a request, half idle after one.
  std::vector<std::unique_ptr<QTcpSocket>> held;
  for (const char* client : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    for (int i = 0; i < 4; ++i) {
      if (i % 2) {
        held.push_back(ConnectFrom(client, port, "GET / HTTP/1.1\r\nHost: x\r\n"));
      } else {
        held.push_back(ConnectFrom(client, port, "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_TRUE(held.back()->waitForReadyRead(5000)) << client;
      }
    }
    // A fifth from the same client is refused at once.
    const auto fifth = ConnectFrom(client, port, "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(fifth->waitForDisconnected(5000)) << client;
    EXPECT_FALSE(fifth->readAll().startsWith("HTTP/1.1 200")) << client;
  }

  // Another client is served at once: the connection that waited longest
  // for a request made room.
  for (int visitor = 0; visitor < 3; ++visitor) {
    QElapsedTimer waited;
    waited.start();
    const auto socket = ConnectFrom("127.0.0.1", port, "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(socket->waitForReadyRead(3000)) << "visitor " << visitor << " not served";
    EXPECT_TRUE(socket->readAll().startsWith("HTTP/1.1 200"));
    EXPECT_LT(waited.elapsed(), 3000);
  }
  const int closed = static_cast<int>(std::count_if(held.begin(), held.end(), [](const auto& socket) {
    return socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(50);
  }));
  EXPECT_GE(closed, 1);
  EXPECT_EQ(server.Stop(), 0);
  const QByteArray log = server.Log();
  EXPECT_TRUE(log.contains("refused a connection from 127.0.0.2: 4 of its connections are open"))
      << log.constData();
  EXPECT_TRUE(log.contains("the connection table is nearly full")) << log.constData();
  EXPECT_TRUE(log.contains("waited longest for a request, from 127.0.0.2")) << log.constData();
  // Once an interval for each kind, not once a refusal; what is counted is
  // logged when the server stops.
  EXPECT_EQ(log.count("refused a connection from"), 2) << log.constData();
  EXPECT_TRUE(
      log.contains("refused a connection from 127.0.0.5: 4 of its connections are open (and 2 more like "
                   "it in the last "))
      << log.constData();
}

}  // namespace
