// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "cup/RepeatedLog.h"
#include "scores/ResultBlock.h"

using cup::Request;
using cup::Response;

namespace {

// Drives the whole service without a network: a test builds a Request, hands it to Handle and
// looks at the Response, and often at the storage behind it as well. The database is a real SQLite
// file in a temporary directory, and the results are encoded by the game's own code. Time stands
// still unless a test moves now_, which is how the rate limit, the cached pages and the health
// probe are tested without waiting. A second fixture puts two services on one file to show how a
// change made through one reaches the other.
constexpr std::int64_t kNow = 1796342400000;  // 2026-12-04 00:00 UTC

// The service on a private database, one thread, a clock the test moves.
class ServiceTest : public ::testing::Test {
 protected:
  // The service gets functions for its storage and its clock, so a test can move now_ between two
  // requests and the next one sees it.
  ServiceTest()
      : storage_(
            cup::Storage::Open(*cup::ParseDatabaseUrl(dir_.filePath(QStringLiteral("cup.sqlite")), nullptr))),
        service_([this]() -> cup::Storage& { return *storage_; }, [this] { return now_; }, Settings()) {}

  // Six writes a minute give back one token every 10000 ms, and five may come at once. The tests
  // below move the clock by these numbers.
  static cup::ServiceSettings Settings() {
    cup::ServiceSettings s;
    s.writesPerMinute = 6;
    s.writeBurst = 5;
    return s;
  }

  // A request from the test's client; a body is sent as a form.
  Request Ask(const QByteArray& method, const QByteArray& path, cup::HeaderList query = {},
              const QByteArray& body = {}) const {
    Request request;
    request.method = method;
    request.path = path;
    request.query = std::move(query);
    // A null body means that none was given, and an empty but non-null one would still be sent as
    // a form.
    if (!body.isNull()) request.contentType = "application/x-www-form-urlencoded";
    request.body = body;
    // Read for each request, so a test changes the sender by assigning client_.
    request.client = client_;
    return request;
  }
  Response Get(const QByteArray& path, cup::HeaderList query = {}) {
    return service_.Handle(Ask("GET", path, std::move(query)));
  }
  Response Post(const QByteArray& path, const QByteArray& body) {
    return service_.Handle(Ask("POST", path, {}, body));
  }
  // The digits the game sends for this result.
  static QByteArray Published(std::int32_t player, int type, int score, double days = 32850.0 + 13000.25) {
    // The game's own encoder makes the address, and what follows "res=" in it is what the service
    // receives.
    scores::ScoreRecord record;
    record.SetGameType(static_cast<std::int8_t>(type));
    record.SetScore(score);
    // A count of days whose fraction is the time of day, so the default's .25 is six in the
    // morning.
    record.SetDate(days);
    return scores::ResultAddress(record, {player, 1}).section(QStringLiteral("res="), 1).toLatin1();
  }
  // A submission is a GET that writes, since the game hands the result over by opening an address.
  Response Submit(const QByteArray& digits) { return Get("/cgi-bin/selvanor.pl", {{"res", digits}}); }

  // The order of these members matters: the directory must exist before the storage opens a file
  // in it, and the service comes last because it uses the others. They are destroyed in reverse,
  // so the database is closed before its directory is removed.
  QTemporaryDir dir_;
  std::unique_ptr<cup::Storage> storage_;
  std::int64_t now_ = kNow;
  QByteArray client_ = "192.0.2.1";
  cup::Service service_;
};

TEST_F(ServiceTest, AJoinedPlayersResultIsStoredOnceAndShownEverywhere) {
  const Response joined = Post("/join", "name=Maja+Bee");
  // The first to join gets number 1, which the addresses and results below rely on.
  ASSERT_EQ(joined.status, 303);  // to the welcome page
  ASSERT_TRUE(joined.headers.contains({"Location", "/welcome/1"}));
  // Reloading the welcome page shows it again.
  for (int load = 0; load < 2; ++load) {
    const Response welcome = Get("/welcome/1");
    EXPECT_EQ(welcome.status, 200);
    EXPECT_TRUE(welcome.body.contains("Welcome to the cup, Maja Bee!"));
    EXPECT_TRUE(welcome.body.contains(">1</span>")) << welcome.body.constData();
  }
  // The number after the last one given out has no welcome page.
  EXPECT_EQ(Get("/welcome/2").status, 404);
  EXPECT_FALSE(Get("/").body.contains("Maja Bee"));  // no result yet

  const QByteArray digits = Published(1, 0, 777);
  const Response stored = Submit(digits);
  ASSERT_EQ(stored.status, 200) << stored.body.constData();
  EXPECT_TRUE(stored.body.contains("Result recorded"));
  EXPECT_TRUE(stored.body.contains("777"));
  EXPECT_TRUE(stored.body.contains("Hex gravok"));
  // The rank, which is 1 for the first result of the cup.
  EXPECT_TRUE(stored.body.contains("<b>1</b>"));

  // The same digits again, as when the page is reloaded, are answered with 200 and not as an
  // error, and the storage still holds one result.
  const Response again = Submit(digits);
  EXPECT_EQ(again.status, 200);
  EXPECT_TRUE(again.body.contains("already recorded"));
  EXPECT_EQ(storage_->ResultsOf(1, 10).size(), 1u);

  EXPECT_TRUE(Get("/").body.contains("Maja Bee"));
  EXPECT_TRUE(Get("/").body.contains("1 result from 1 player so far"));
  EXPECT_TRUE(Get("/player/1").body.contains("777"));
  // Type 0 is the game type the result was published with.
  const Response json = Get("/api/standings", {{"type", "0"}});
  EXPECT_EQ(json.contentType, "application/json");
  EXPECT_TRUE(json.body.contains(R"("name":"Maja Bee","played")")) << json.body.constData();
  EXPECT_TRUE(Get("/api/player/1").body.contains(R"("score":777)"));
}

TEST_F(ServiceTest, BadSubmissionsAre400AndStoreNothing) {
  Post("/join", "name=Bee");
  const QByteArray good = Published(1, 0, 50);
  QByteArray damaged = good;
  // Changes the last of the 84 digits whatever it was: a 0 becomes 1 and anything else becomes 0.
  // The length stays right, so it is the check sum that has to catch it.
  damaged[83] = damaged[83] == '0' ? '1' : '0';
  const struct {
    const char* what;
    cup::HeaderList query;
    const char* says;
  } cases[] = {
      {"no res", {}, "84 digits"},
      {"res twice", {{"res", good}, {"res", good}}, "84 digits"},
      {"junk", {{"res", "hello"}}, "84 digits"},
      {"a megabyte", {{"res", QByteArray(1 << 20, '1')}}, "84 digits"},
      {"invalid UTF-8", {{"res", "\xff\xfe"}}, "84 digits"},
      {"damaged", {{"res", damaged}}, "check sum does not match"},
      {"unknown player", {{"res", Published(2, 0, 50)}}, "no player of this cup has"},
      {"from the future", {{"res", Published(1, 0, 50, 32850.0 + 14000)}}, "future"},
  };
  for (const auto& c : cases) {
    const Response r = Get("/cgi-bin/selvanor.pl", c.query);
    EXPECT_EQ(r.status, 400) << c.what;
    EXPECT_TRUE(r.body.contains(c.says)) << c.what;
    // The join and the eight cases are nine writes against a burst of five, so each case waits the
    // ten seconds that bring back one token.
    now_ += 10000;  // keep clear of the rate limit
  }
  // Asks the storage itself, since an error page alone would not prove that nothing was written.
  EXPECT_TRUE(storage_->Recent(10).empty());
}

TEST_F(ServiceTest, JoinRefusesBadNamesTakenNamesAndBrokenForms) {
  ASSERT_EQ(Post("/join", "name=Maja").status, 303);
  // 409 is for a good name that meets a player already there, and 400 for a name or form that is
  // bad in itself.
  const struct {
    QByteArray body;
    int status;
    const char* says;
  } cases[] = {
      {"name=MAJA", 409, "is taken"},
      {"name=%EF%BC%AD%EF%BD%81%EF%BD%8A%EF%BD%81", 409, "looks the same"},  // full-width
      {"name=M%D0%B0ja", 400, "alphabets"},                                  // a Cyrillic a
      {"name=Ma%E2%80%8Bja", 400, "invisible"},                              // a zero-width space
      {"name=+++", 400, "type a name"},
      {"name=" + QByteArray(33, 'x'), 400, "at most 32"},
      {"name=%FF%FE", 400, "did not arrive whole"},
      {"name=%G1", 400, "did not arrive whole"},
      {"other=1", 400, "did not arrive whole"},
  };
  for (const auto& c : cases) {
    const Response r = Post("/join", c.body);
    EXPECT_EQ(r.status, c.status) << c.body.constData();
    EXPECT_TRUE(r.body.contains(c.says)) << c.body.constData();
    now_ += 10000;
  }
  // Maja is player 1, so a name let in by one of the cases would have become player 2.
  EXPECT_FALSE(storage_->FindPlayer(2));
}

TEST_F(ServiceTest, WritesFromOneAddressAreRateLimited) {
  // Junk spends tokens too, so failed submissions count toward the limit. The join after them is
  // refused, which shows that both kinds of write draw on the same five.
  for (int i = 0; i < 5; ++i) EXPECT_NE(Submit("junk").status, 429) << i;
  const Response limited = Post("/join", "name=Late");
  EXPECT_EQ(limited.status, 429);
  EXPECT_FALSE(storage_->FindPlayer(1));
  EXPECT_EQ(Get("/").status, 200);  // reading is never limited
  // Another address has tokens of its own, so it may write while the first one still has to wait.
  client_ = "192.0.2.2";
  EXPECT_EQ(Post("/join", "name=Other").status, 303);
  client_ = "192.0.2.1";
  now_ += 10000;  // one token back after ten seconds
  EXPECT_EQ(Post("/join", "name=Late").status, 303);
}

TEST_F(ServiceTest, UnknownPagesAndMethods) {
  EXPECT_EQ(Get("/nothing").status, 404);
  // Zero, a leading zero and a number too large for 32 bits are not player numbers. Further down,
  // 5 is a well-formed one that nobody has.
  EXPECT_EQ(Get("/player/0").status, 404);
  EXPECT_EQ(Get("/player/01").status, 404);
  EXPECT_EQ(Get("/player/99999999999").status, 404);
  EXPECT_EQ(Get("/player/5").status, 404);
  EXPECT_EQ(Get("/api/player/5").status, 404);
  // The game types run from 0 to 3, so 4 is the first that does not exist.
  EXPECT_EQ(Get("/api/standings", {{"type", "4"}}).status, 400);
  // A path that climbs out of the pictures is an unknown address and is not looked up as a file.
  EXPECT_EQ(Get("/art/../../etc/passwd").status, 404);
  EXPECT_EQ(Get("/art/TitleBee.svg").contentType, "image/svg+xml");
  EXPECT_EQ(Post("/", "x").status, 405);
  EXPECT_EQ(service_.Handle(Ask("DELETE", "/join")).status, 405);
  EXPECT_EQ(Get("/healthz").status, 200);
}

TEST_F(ServiceTest, AHeadOfAResultsAddressStoresNothing) {
  ASSERT_EQ(Post("/join", "name=Maja").status, 303);
  const QByteArray digits = Published(1, 0, 500);
  // HEAD gets the status a GET would have, 200 here and 400 for junk, but must not write.
  const Response looked = service_.Handle(Ask("HEAD", "/cgi-bin/selvanor.pl", {{"res", digits}}));
  EXPECT_EQ(looked.status, 200);
  EXPECT_EQ(service_.Handle(Ask("HEAD", "/cgi-bin/selvanor.pl", {{"res", "junk"}})).status, 400);
  EXPECT_TRUE(storage_->Recent(10).empty());
  // "Result recorded" and not "already recorded": the GET is the first to store these digits.
  EXPECT_TRUE(Submit(digits).body.contains("Result recorded"));
}

TEST_F(ServiceTest, RequestsThatChangeTheCupAreRefusedWhenAnotherSiteSentThem) {
  const struct {
    const char* what;
    // What the browser says about where the request came from. Empty stands for a header that was
    // not sent, as by older browsers and by clients that are no browser.
    QByteArray fetchSite, origin;
    bool refused;
  } cases[] = {
      {"another site's page, a current browser", "cross-site", "https://elsewhere.example", true},
      {"a sibling host", "same-site", "https://other.cup.example", true},
      {"another site's page, an older browser", {}, "https://elsewhere.example", true},
      {"another port of this host", {}, "http://cup.example:8081", true},
      {"a sandboxed frame", {}, "null", true},
      {"this site's own page", "same-origin", "http://cup.example:8080", false},
      {"this site's own page, an older browser", {}, "HTTP://Cup.Example:8080", false},
      {"an address typed or opened by the game", "none", {}, false},
      {"a client that is no browser", {}, {}, false},
  };
  // Player 1 joins first, without those headers, so that the submissions below have an owner.
  ASSERT_EQ(Post("/join", "name=Maja").status, 303);
  // Goes up with each case, which gives a new name ("Bee 100", then "Bee 101") and a result not
  // yet stored.
  int score = 100;
  for (const auto& c : cases) {
    const auto send = [&](Request request) {
      // An origin is this site's own only if its host and port match this one. Port 8081 is
      // another site, while capitals in the host make no difference.
      request.host = "cup.example:8080";
      request.fetchSite = c.fetchSite;
      request.origin = c.origin;
      return service_.Handle(request);
    };
    // Counted before the request, so the check holds however many of the earlier cases were let
    // in.
    const std::int64_t players = storage_->PlayerCount();
    const Response joined = send(Ask("POST", "/join", {}, "name=Bee+" + QByteArray::number(score)));
    EXPECT_EQ(joined.status, c.refused ? 403 : 303) << c.what;
    EXPECT_EQ(storage_->PlayerCount(), players + (c.refused ? 0 : 1)) << c.what;

    const std::size_t results = storage_->ResultsOf(1, 100).size();
    // Raised before use: digits sent before would be answered as already recorded, and the count
    // of results would not grow.
    const QByteArray digits = Published(1, 1, ++score);
    const Response submitted = send(Ask("GET", "/cgi-bin/selvanor.pl", {{"res", digits}}));
    EXPECT_EQ(submitted.status, c.refused ? 403 : 200) << c.what;
    EXPECT_EQ(storage_->ResultsOf(1, 100).size(), results + (c.refused ? 0 : 1)) << c.what;
    if (c.refused) {
      // The visitor may still record it, by a button of this site's own.
      EXPECT_TRUE(submitted.body.contains("action=\"/cgi-bin/selvanor.pl\"")) << c.what;
      // The form carries the same digits, so pressing the button sends the result again, this time
      // from this site's own page.
      EXPECT_TRUE(submitted.body.contains("value=\"" + digits + "\"")) << c.what;
    }
    // Each case makes up to two writes, and 20000 ms bring back two tokens.
    now_ += 20000;  // clear of the rate limit
  }
}

// Every address on this server that a page names: its pictures, its style's
// pictures and its links.
QSet<QByteArray> AddressesNamed(const QByteArray& page) {
  // Matches src and href values and the url(...) of styles, if they begin with a slash. An address
  // with a host in front is left out.
  static const QRegularExpression named(
      QStringLiteral(R"re((?:src|href)="(/[^"]*)"|url\("?(/[^")]*)"?\))re"));
  QSet<QByteArray> addresses;
  for (const auto& match : named.globalMatch(QString::fromUtf8(page))) {
    // One of the two groups has matched: the first for an attribute, the second for a style.
    QString address = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    // Cuts off the part from "#" on, which a browser keeps to itself and does not send.
    address = address.section(QLatin1Char('#'), 0, 0);
    addresses.insert(address.toUtf8());
  }
  return addresses;
}

TEST_F(ServiceTest, EveryAddressAPageNamesAnswers) {
  // Two joins and two submissions in this test are four writes at one instant, which fits the
  // burst of five.
  ASSERT_EQ(Post("/join", "name=Maja").status, 303);
  ASSERT_EQ(Submit(Published(1, 2, 640)).status, 200);
  // The last one does not exist: a page that reports an error has links and pictures that must
  // work too.
  const QByteArray pages[] = {"/", "/join", "/player/1", "/welcome/1", "/nothing"};
  QSet<QByteArray> addresses;
  for (const QByteArray& page : pages) addresses += AddressesNamed(Get(page).body);
  addresses += AddressesNamed(Submit(Published(1, 2, 641)).body);
  addresses += AddressesNamed(Post("/join", "name=Wasp").body);
  // Makes sure that the search found something, since the loop below would pass on an empty set.
  for (const char* expected :
       {"/art/honeycomb.svg", "/art/TitleBee.svg", "/art/icon.svg", "/join", "/player/1"})
    EXPECT_TRUE(addresses.contains(expected)) << expected;
  for (const QByteArray& address : addresses) {
    const Response r = Get(address);
    EXPECT_EQ(r.status, 200) << address.constData();
    if (address.startsWith("/art/")) {
      EXPECT_EQ(r.contentType, "image/svg+xml") << address.constData();
    }
  }
}

}  // namespace

namespace {

// Two servers' services on one SQLite file, each with its own connection
// and a clock the test moves.
class TwoServices : public ::testing::Test {
 protected:
  // The service's function keeps a pointer to this object, so it has to stay where it was built.
  // Both are therefore made in place as members of the fixture and not copied or moved.
  struct One {
    explicit One(const QString& file, const std::int64_t* now)
        : storage(cup::Storage::Open(*cup::ParseDatabaseUrl(file, nullptr))),
          service([this]() -> cup::Storage& { return *storage; }, [now] { return *now; }, Unlimited()) {}
    // Declared before the service, so it is open before the service is built and outlives it.
    std::unique_ptr<cup::Storage> storage;
    cup::Service service;
  };
  // Zero writes a minute switches the limit off, so these tests need to move the clock only for
  // the pages.
  static cup::ServiceSettings Unlimited() {
    cup::ServiceSettings s;
    s.writesPerMinute = 0;
    return s;
  }
  Response Get(One& one, const QByteArray& path, cup::HeaderList query = {}) {
    // The values follow the order of Request's members: method, path, query, content type, body
    // and client, then three that are left empty.
    return one.service.Handle({"GET", path, std::move(query), {}, {}, "192.0.2.7", {}, {}, {}});
  }
  static QByteArray Published(std::int32_t player, int type, int score) {
    scores::ScoreRecord record;
    record.SetGameType(static_cast<std::int8_t>(type));
    record.SetScore(score);
    record.SetDate(32850.0 + 13000.25);
    return scores::ResultAddress(record, {player, 1}).section(QStringLiteral("res="), 1).toLatin1();
  }

  // The file's path needs the directory, and both services need the path and the address of now_,
  // so these lines must keep their order.
  QTemporaryDir dir_;
  QString file_ = dir_.filePath(QStringLiteral("cup.sqlite"));
  std::int64_t now_ = kNow;
  One a_{file_, &now_};
  One b_{file_, &now_};
};

TEST_F(TwoServices, EachServersPagesFollowWhatTheOtherOrTheOperatorChangedWithinASecond) {
  ASSERT_EQ(
      a_.service
          .Handle({"POST", "/join", {}, "application/x-www-form-urlencoded", "name=Maja", "x", {}, {}, {}})
          .status,
      303);
  const std::vector<QByteArray> pages = {"/", "/api/standings", "/player/1", "/api/player/1"};
  const auto read = [&](One& one, const QByteArray& page) {
    // The standings are asked for type 2, the type of the result submitted below.
    return Get(one, page, page == "/api/standings" ? cup::HeaderList{{"type", "2"}} : cup::HeaderList{}).body;
  };
  // This first reading also makes the second service render its pages before the change, so that
  // later it has old ones to replace.
  for (const auto& page : pages) EXPECT_FALSE(read(b_, page).contains("4321")) << page.constData();

  ASSERT_TRUE(
      Get(a_, "/cgi-bin/selvanor.pl", {{"res", Published(1, 2, 4321)}}).body.contains("Result recorded"));
  for (const auto& page : pages) EXPECT_TRUE(read(a_, page).contains("4321")) << "its own change, at once";
  // One second is the longest the other service may go on showing its old pages.
  now_ += 1000;
  for (const auto& page : pages) EXPECT_TRUE(read(b_, page).contains("4321")) << page.constData();

  // The operator hides it from a command of its own: both follow.
  const auto stored = a_.storage->AllResultsOf(1);
  ASSERT_EQ(stored.size(), 1u);
  // A third connection without a service around it, so neither service is told of the change and
  // both have to find it in the database.
  auto operatorsOwn = cup::Storage::Open(*cup::ParseDatabaseUrl(file_, nullptr));
  operatorsOwn->HideResult(stored[0].id, {QStringLiteral("op"), QStringLiteral("forged"), now_});
  now_ += 1000;
  for (One* one : {&a_, &b_})
    for (const auto& page : pages) EXPECT_FALSE(read(*one, page).contains("4321")) << page.constData();
}

TEST_F(ServiceTest, AResultStoredWhoseRankCannotBeReadIsAnsweredAsRecorded) {
  Post("/join", "name=Bee");
  ASSERT_EQ(Submit(Published(1, 0, 900)).status, 200);
  // The rank reads the bands of scores; a result below the player's best
  // writes nothing there.
  {
    // A connection of the test's own, under its own name, so that it does not replace another in
    // Qt's list of connections.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("break"));
    db.setDatabaseName(dir_.filePath(QStringLiteral("cup.sqlite")));
    ASSERT_TRUE(db.open());
    // With the table renamed, a query for the rank fails, while the table of results can still be
    // written.
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE score_bands RENAME TO gone")));
    db.close();
  }
  // Stands after the block because Qt wants the QSqlDatabase object and its queries gone before
  // the connection is removed.
  QSqlDatabase::removeDatabase(QStringLiteral("break"));
  now_ += 60000;
  // Below the best of 900 and with another date, so it is a new result that leaves the bands
  // alone.
  const Response r = Submit(Published(1, 0, 100, 32850.0 + 13000.5));
  // The result is in the database by then, so the answer must say so. A failure would tell the
  // player that it was lost.
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.body.contains("Result recorded")) << r.body.constData();
  EXPECT_TRUE(r.body.contains("Your rank shows in the standings"));
  EXPECT_EQ(storage_->ResultsOf(1, 10).size(), 2u);
}

// Every message the service logs while the object lives.
class CapturedLog {
 public:
  CapturedLog() {
    // The list is shared by all objects of this class, so it is emptied for the new one.
    lines_ = {};
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines_.append(text); });
  }
  // Puts back the handler that was there before, so later tests log as usual.
  ~CapturedLog() { qInstallMessageHandler(previous_); }
  const QStringList& lines() const { return lines_; }

 private:
  // Static because Qt takes a plain function as its handler, and a lambda that captured the object
  // could not be turned into one.
  static inline QStringList lines_;
  QtMessageHandler previous_;
};

TEST_F(ServiceTest, RefusedRequestsAreLoggedWithTheClientsAddressTheirRepeatsCounted) {
  // Sent before the capture begins and from the fixture's first address, so it leaves no line in
  // the log and takes no token from the client below.
  Post("/join", "name=Taken");
  CapturedLog log;
  client_ = "198.51.100.23";
  const struct {
    const char* what;
    // A function and not a finished response, so that the request is sent inside the loop, just
    // before its lines are looked for.
    std::function<Response()> send;
    int status;
    const char* logged;
  } cases[] = {
      {"a damaged result", [&] { return Submit("junk"); }, 400,
       "refused GET /cgi-bin/selvanor.pl from 198.51.100.23"},
      {"a taken name", [&] { return Post("/join", "name=TAKEN"); }, 409,
       "refused POST /join from 198.51.100.23: the name is taken"},
      {"a method", [&] { return Post("/", "x"); }, 405,
       "refused POST / from 198.51.100.23: method not allowed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.send().status, c.status) << c.what;
    // Exactly one line: neither missing nor written twice.
    EXPECT_TRUE(log.lines().filter(QLatin1String(c.logged)).size() == 1)
        << c.what << "\n"
        << qPrintable(log.lines().join('\n'));
  }
  // A flood, most of it over the rate limit: one line of each kind, then
  // the counts.
  for (int i = 0; i < 30; ++i) Submit("junk");
  // The damaged result above was logged with this reason, and the flood's further ones are counted
  // under it, so there is still one line.
  EXPECT_EQ(log.lines().filter(QLatin1String("This is not a result address")).size(), 1);
  EXPECT_EQ(log.lines().filter(QLatin1String("from 198.51.100.23: too many requests")).size(), 1);
  // Sixty seconds after the clock of the requests, so the interval is over and the counts are
  // written. At most five of the thirty had a token, so at least 25 were over the limit. The first
  // of them has its own line, which leaves a count of twenty-odd.
  cup::Repeats().Flush(now_ + 60000);
  EXPECT_EQ(
      log.lines()
          .filter(QRegularExpression(QStringLiteral(
              "^refused GET /cgi-bin/selvanor.pl from 198.51.100.23: too many requests \\(and 2\\d more like "
              "it in the last 60 s\\)$")))
          .size(),
      1)
      << qPrintable(log.lines().join('\n'));
  EXPECT_FALSE(log.lines().join('\n').contains("junk")) << "what the client sent is not logged";
}

TEST_F(ServiceTest, HealthIsAWriteThatWorksAndAStoppedCupSaysWhenToComeBack) {
  EXPECT_EQ(Get("/healthz").status, 200);
  Post("/join", "name=Bee");
  // Removes the database under the running service, together with the two files SQLite keeps
  // beside it for its write-ahead log.
  for (const char* suffix : {"", "-wal", "-shm"})
    QFile::remove(dir_.filePath(QStringLiteral("cup.sqlite")) + QLatin1String(suffix));
  EXPECT_EQ(Get("/healthz").status, 200) << "the answer of the last probe holds for a second";
  // A second later the last answer no longer holds, so the health check has to try a write again.
  now_ += 1000;
  const Response health = Get("/healthz");
  EXPECT_EQ(health.status, 503);
  // The digits are good and the player had joined, so the 503 tells of the storage and not of the
  // request.
  const Response submitted = Submit(Published(1, 0, 50));
  EXPECT_EQ(submitted.status, 503);
  EXPECT_FALSE(submitted.body.contains("Result recorded"));
  // Both answers carry Retry-After, so a client knows when to ask again.
  for (const Response& r : {health, submitted}) {
    EXPECT_TRUE(std::any_of(r.headers.begin(), r.headers.end(),
                            [](const auto& h) { return h.first == "Retry-After"; }));
  }
}

TEST_F(ServiceTest, AHiddenPlayerHasNoPageAndNoNewResults) {
  Post("/join", "name=Cheat");
  ASSERT_EQ(Submit(Published(1, 0, 30000)).status, 200);
  // Hidden directly in the storage, as an operator would do it, so the service has to notice by
  // itself.
  ASSERT_EQ(storage_->HidePlayer(1, {QStringLiteral("op"), QStringLiteral("forged results"), kNow}),
            cup::ModerationOutcome::Done);
  // Gives the service the second after which it looks for changes made elsewhere. Before that it
  // may still show a page it has kept.
  now_ += 1000;
  EXPECT_EQ(Get("/player/1").status, 404);
  EXPECT_EQ(Get("/api/player/1").status, 404);
  EXPECT_FALSE(Get("/").body.contains("Cheat"));
  // A result of another type that would be new, so the refusal is for the player and not for a
  // repeat.
  const Response r = Submit(Published(1, 1, 500));
  // 403 and not the 400 of an unknown number: the player exists but may not add results.
  EXPECT_EQ(r.status, 403);
  EXPECT_TRUE(r.body.contains("Nothing was stored"));
}

}  // namespace
