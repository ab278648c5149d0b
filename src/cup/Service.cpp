// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Service.h"

#include <QLoggingCategory>
#include <exception>
#include <limits>
#include <variant>

#include "cup/Art.h"
#include "cup/CrossSite.h"
#include "cup/Form.h"
#include "cup/Json.h"
#include "cup/Pages.h"
#include "cup/PlayerName.h"
#include "cup/RepeatedLog.h"

// Answers the cup's web requests: Handle picks a method by path and HTTP method, and turns
// exceptions into 503 pages. Home, player and standings pages come from caches whose render
// functions read the storage; Changed tells these caches when a result or player was stored here,
// and FollowDatabase does so when the database's change counter has moved. Submit and Join share
// one rate limiter and check the sending site before they use it. Refusals and faults go through
// the shared repeat log, so that a flood of them does not fill it.
Q_LOGGING_CATEGORY(lcCup, "cup")

namespace cup {
namespace {

const QByteArray kHtml = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray kJson = QByteArrayLiteral("application/json");

Response Html(int status, QByteArray body) { return {status, kHtml, std::move(body), {}}; }
Response Json(int status, QByteArray body) { return {status, kJson, std::move(body), {}}; }

Response Refusal(int status, const QString& heading, const QString& text) {
  return Html(status, RefusalPage(heading, text));
}

Response NotFound() {
  return Refusal(404, QStringLiteral("Not found"), QStringLiteral("The cup has no page at this address."));
}

Response MethodNotAllowed(const QByteArray& allowed) {
  Response r =
      Refusal(405, QStringLiteral("Not allowed"), QStringLiteral("This page cannot be used that way."));
  r.headers.append({QByteArrayLiteral("Allow"), allowed});
  return r;
}

// The 60 seconds in the header agree with the minute named in the text; change both together.
Response TooManyRequests() {
  Response r =
      Refusal(429, QStringLiteral("Too many requests"),
              QStringLiteral("Too many results or joins came from your address in a short time. Please wait "
                             "a minute and try again."));
  r.headers.append({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("60")});
  return r;
}

// A positive 32-bit number written plainly: digits only, no sign, no leading zero.
std::optional<std::int32_t> PlainNumber(const QByteArray& text) {
  // Ten digits are enough for 2147483647 and cannot overflow toLongLong. A value such as
  // 9999999999 passes here and is turned away by the limit below.
  if (text.isEmpty() || text.size() > 10 || text[0] == '0') return std::nullopt;
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const qint64 value = text.toLongLong();
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The one value of a query argument that must appear exactly once.
std::optional<QByteArray> OnlyArgument(const HeaderList& query, const QByteArray& name) {
  std::optional<QByteArray> found;
  for (const auto& [key, value] : query) {
    if (key != name) continue;
    // A repeated argument is answered like a missing one, so "res=1&res=2" gives nothing rather
    // than a choice between the two.
    if (found) return std::nullopt;
    found = value;
  }
  return found;
}

bool IsRead(const QByteArray& method) { return method == "GET" || method == "HEAD"; }

// A 503 that tells clients when to come back: the database is away, or
// refuses writes, for a while.
Response Resting(const QString& text) {
  Response r = Refusal(503, QStringLiteral("The cup is resting"), text);
  r.headers.append({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("5")});
  return r;
}

bool FromAnotherSite(const Request& request) {
  // The cup:: prefix is needed: without it the name would mean this one-argument function, which
  // hides the one with three.
  return cup::FromAnotherSite(request.fetchSite, request.origin, request.host);
}

}  // namespace

// The render functions given to the caches hold this, so the object must stay at its address as
// long as they may run. They call storage_ at each render instead of keeping the Storage it
// returned.
Service::Service(StorageForThread storage, Clock clock, ServiceSettings settings)
    : storage_(std::move(storage)),
      clock_(std::move(clock)),
      settings_(settings),
      writes_(settings_.writesPerMinute, settings_.writeBurst),
      home_([this] { return RenderHome(); }),
      playerPages_([this](std::int32_t number) -> std::optional<QByteArray> {
        const auto player = storage_().FindPlayer(number);
        // A hidden player is answered just like an unknown one, so the page does not tell which it
        // was.
        if (!player || player->hidden) return std::nullopt;
        return cup::PlayerPage(*player, storage_().ResultsOf(number, 500));
      }),
      playerJson_([this](std::int32_t number) -> std::optional<QByteArray> {
        const auto player = storage_().FindPlayer(number);
        if (!player || player->hidden) return std::nullopt;
        return cup::PlayerJson(*player, storage_().ResultsOf(number, 500));
      }) {
  // One cache for each game type from 0 to 3. The type is captured by value, as each function must
  // keep its own number after the loop has moved on.
  for (int type = 0; type < 4; ++type) {
    standings_[static_cast<std::size_t>(type)] = std::make_unique<PageCache>(
        [this, type] { return cup::StandingsJson(type, storage_().Standings(type, 1000)); });
  }
}

// With a number, only that player's two pages are affected; with nullopt, the pages of all players
// are. The home page and all four standings are told in both cases, since any change may show
// there.
void Service::Changed(std::optional<std::int32_t> player) {
  home_.Changed();
  for (auto& cache : standings_) cache->Changed();
  if (player) {
    playerPages_.Changed(*player);
    playerJson_.Changed(*player);
  } else {
    playerPages_.ChangedAll();
    playerJson_.ChangedAll();
  }
}

void Service::FollowDatabase() {
  const std::int64_t now = clock_();
  std::int64_t due = nextChangeCheckMs_.load(std::memory_order_relaxed);
  if (now < due) return;
  // One thread reads the counter; the others go on with the pages they have.
  if (!nextChangeCheckMs_.compare_exchange_strong(due, now + settings_.changeCheckMs)) return;
  try {
    const std::int64_t changes = storage_().ReadTotals().changes;
    // The exchange stores the new count and hands back the former one in a single step. Any
    // difference counts, and as the counter does not say who changed, all pages are told.
    if (seenChanges_.exchange(changes) != changes) Changed(std::nullopt);
  } catch (const StorageError&) {
    // The pages kept are served meanwhile; what failed shows where it matters.
  }
}

void Service::Refused(const Request& request, const QString& why) {
  // The whole text serves as the kind, so repeats are counted separately for each method, path,
  // client and reason. The four values go into a single arg call: in chained calls, a "%2" inside
  // a path would be taken for a place to fill.
  Repeats().Report(QtInfoMsg,
                   QStringLiteral("refused %1 %2 from %3: %4")
                       .arg(QString::fromLatin1(request.method), QString::fromUtf8(request.path),
                            QString::fromLatin1(request.client), why),
                   clock_());
}

Response Service::Failure(const Request& request, const StorageError& error) {
  Repeats().Report(QtWarningMsg, QStringLiteral("request failed: %1").arg(QString::fromUtf8(error.what())),
                   clock_());
  // These two paths are the ones that store what a visitor sends. For them, an unclear commit must
  // be told apart before the fault is looked at, because the answers below promise that nothing
  // was stored.
  const bool submission = request.path == "/cgi-bin/selvanor.pl" || request.path == "/join";
  if (submission && error.maybeCommitted()) {
    return Resting(QStringLiteral(
        "The cup lost its records while storing this, and cannot tell whether it was stored. "
        "Sending it again in a minute is safe: the cup stores each result and each name once."));
  }
  if (error.fault() == StorageFault::Unwritable) {
    return Resting(QStringLiteral(
        "The cup cannot store anything just now. Nothing was stored; please try again later."));
  }
  return Resting(QStringLiteral(
      "The cup cannot reach its records just now. Nothing was stored; please try again in a minute."));
}

Response Service::Handle(const Request& request) {
  try {
    const QByteArray& path = request.path;
    const bool read = IsRead(request.method);
    // The join page comes first because it alone takes POST; the check after it can then refuse
    // everything but GET and HEAD for the other paths.
    if (path == "/join") {
      if (read) return JoinForm();
      if (request.method == "POST") return Join(request);
      Refused(request, QStringLiteral("method not allowed"));
      return MethodNotAllowed("GET, HEAD, POST");
    }
    if (!read) {
      Refused(request, QStringLiteral("method not allowed"));
      return MethodNotAllowed("GET, HEAD");
    }
    // Must run before the caches are read, so that changes made through another server on the same
    // database reach the pages answered below.
    FollowDatabase();
    if (path == "/") return Home();
    // A GET stores the result here, while HEAD only tells what the address holds.
    if (path == "/cgi-bin/selvanor.pl")
      return request.method == "HEAD" ? LookAtSubmission(request) : Submit(request);
    if (path == "/healthz") return Health();
    if (path == "/api/standings") return StandingsJson(request);
    // The number passed to sliced is the length of the prefix: "/player/12" leaves "12". Change
    // the two together.
    if (path.startsWith("/player/")) return PlayerPage(path.sliced(8));
    if (path.startsWith("/welcome/")) return Welcome(path.sliced(9));
    if (path.startsWith("/api/player/")) return PlayerJson(path.sliced(12));
    if (path.startsWith("/art/")) {
      auto art = ArtFile(path.sliced(5));
      if (!art) return NotFound();
      Response r{200, QByteArrayLiteral("image/svg+xml"), std::move(*art), {}};
      r.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("public, max-age=86400")});
      return r;
    }
    return NotFound();
  } catch (const StorageError& error) {
    return Failure(request, error);
  } catch (const std::exception& error) {
    // Any other exception is wrapped as a storage error, so the client still gets a 503 page and
    // the fault is logged.
    return Failure(request, StorageError(error.what()));
  }
}

Response Service::Home() { return Html(200, *home_.Get()); }

// Called by the home_ cache and not for each request; Home answers with the page the cache holds.
QByteArray Service::RenderHome() {
  Storage& storage = storage_();
  HomeData data;
  data.standings = storage.AllStandings(settings_.standingsShown);
  data.recent = storage.Recent(settings_.recentShown);
  data.totals = storage.ReadTotals();
  return HomePage(data);
}

Response Service::Submit(const Request& request) {
  // Read before the checks because the page for a result from another site shows the digits again.
  const auto digits = OnlyArgument(request.query, "res");
  // Comes before the rate limiter, so that pages of other sites cannot use up the visitor's
  // tokens.
  if (FromAnotherSite(request)) {
    Refused(request, QStringLiteral("sent from another site's page"));
    return Html(403, ResultFromAnotherSitePage(digits.value_or(QByteArray())));
  }
  // The token is taken before the result is decoded, so a result refused further down costs one as
  // well.
  if (!writes_.Allow(request.client, clock_())) {
    Refused(request, QStringLiteral("too many requests"));
    return TooManyRequests();
  }
  const auto refuse = [&](Rejection reason) {
    Refused(request, Explain(reason));
    return Refusal(400, QStringLiteral("Result not recorded"), Explain(reason));
  };
  if (!digits) return refuse(Rejection::NotDigits);
  // One reading of the clock serves both the decoding and the record, so the two cannot disagree
  // about the time.
  const std::int64_t now = clock_();
  const auto decoded = DecodeSubmission(*digits, settings_.table, now);
  if (const auto* reason = std::get_if<Rejection>(&decoded)) return refuse(*reason);
  const Submission& result = std::get<Submission>(decoded);
  Storage& storage = storage_();
  Player player;
  const RecordOutcome outcome = storage.Record(result, now, &player);
  if (outcome == RecordOutcome::UnknownPlayer) return refuse(Rejection::UnknownPlayer);
  if (outcome == RecordOutcome::PlayerHidden) {
    Refused(request, QStringLiteral("player %1 is hidden").arg(result.playerNumber));
    return Refusal(403, QStringLiteral("Result not recorded"),
                   QStringLiteral("This player number no longer takes part in the cup. Nothing was stored."));
  }
  // A result that was already recorded changes no page, so the caches are left alone and nothing
  // is logged.
  if (outcome == RecordOutcome::Stored) {
    Changed(result.playerNumber);
    qCInfo(lcCup).nospace() << "result stored: player " << result.playerNumber << ", game type "
                            << result.gameType << ", score " << result.score;
  }
  // The result is stored now, whatever comes next: the answer must say so
  // even without the rank.
  int rank = 0;
  // Without this inner catch, a failed rank lookup would reach Handle, which would answer 503 for
  // a result that is stored. The rank stays 0 instead.
  try {
    rank = storage.Rank(result.gameType, result.playerNumber);
  } catch (const StorageError& error) {
    Repeats().Report(QtWarningMsg, QStringLiteral("rank not found: %1").arg(QString::fromUtf8(error.what())),
                     now);
  }
  return Html(200, ResultPage(player, result, rank, outcome == RecordOutcome::AlreadyRecorded));
}

// What a GET of the address would answer, without storing anything: a
// checker of links may look without publishing.
Response Service::LookAtSubmission(const Request& request) {
  // Neither the rate limiter nor the database is asked here, so a 200 says only that the result
  // can be decoded. A GET may still refuse it, for instance for an unknown player.
  const auto digits = OnlyArgument(request.query, "res");
  const auto decoded = DecodeSubmission(digits.value_or(QByteArray()), settings_.table, clock_());
  if (const auto* reason = std::get_if<Rejection>(&decoded))
    return Refusal(400, QStringLiteral("Result not recorded"), Explain(*reason));
  return Refusal(200, QStringLiteral("Result not recorded yet"),
                 QStringLiteral("This address holds a result; open it to record it."));
}

Response Service::JoinForm() { return Html(200, JoinPage()); }

Response Service::Join(const Request& request) {
  if (FromAnotherSite(request)) {
    Refused(request, QStringLiteral("sent from another site's page"));
    return Html(403, JoinPage(QString(), QStringLiteral("The form came from another site, so nothing was "
                                                        "stored. To join, fill in the form here.")));
  }
  // The same limiter as for results: joins and results from one client draw on the same tokens.
  if (!writes_.Allow(request.client, clock_())) {
    Refused(request, QStringLiteral("too many requests"));
    return TooManyRequests();
  }
  const auto fields = DecodeForm(request.body);
  // Each step passes an empty value on to the next, so a form that can't be decoded, a missing or
  // doubled name and broken UTF-8 all end in the one answer below.
  const auto typed = fields ? OnlyArgument(*fields, "name") : std::nullopt;
  const auto text = typed ? StrictUtf8(*typed) : std::nullopt;
  if (!text) {
    Refused(request, QStringLiteral("a broken form"));
    return Refusal(400, QStringLiteral("Not joined"),
                   QStringLiteral("The form did not arrive whole. Please fill it in again."));
  }
  const PlayerName name = CheckPlayerName(*text);
  if (!name.problem.isEmpty()) {
    Refused(request, name.problem);
    // The form comes back with the text as it was typed, so the visitor can correct it; after a
    // taken name it holds the checked form instead.
    return Html(400, JoinPage(*text, name.problem));
  }
  const auto player = storage_().Join(name.name, name.key, clock_());
  if (!player) {
    Refused(request, QStringLiteral("the name is taken"));
    return Html(409, JoinPage(name.name,
                              QStringLiteral(
                                  "The name \u201c%1\u201d is taken, or one that looks the same. Please pick "
                                  "another.")
                                  .arg(name.name)));
  }
  // The new player has no results yet, but the home page shows totals and must be told too.
  Changed(player->number);
  qCInfo(lcCup).nospace() << "player joined: " << player->number;
  // The welcome page at an address of its own, so that reloading it shows
  // it again instead of sending the form a second time.
  const QByteArray welcome = "/welcome/" + QByteArray::number(player->number);
  Response r = Html(303, SeeOtherPage(QString::fromLatin1(welcome)));
  r.headers.append({QByteArrayLiteral("Location"), welcome});
  return r;
}

Response Service::Welcome(const QByteArray& number) {
  // An address that is not a plain number never reaches the database. The player is looked up anew
  // each time, without a cache.
  const auto n = PlainNumber(number);
  const auto player = n ? storage_().FindPlayer(*n) : std::nullopt;
  if (!player) return NotFound();
  return Html(200, JoinedPage(*player));
}

Response Service::PlayerPage(const QByteArray& number) {
  // "007" and "+7" are refused, so each player's page has a single address and the cache a single
  // key.
  const auto n = PlainNumber(number);
  const auto page = n ? playerPages_.Get(*n) : nullptr;
  if (!page) return NotFound();
  return Html(200, *page);
}

Response Service::StandingsJson(const Request& request) {
  const auto type = OnlyArgument(request.query, "type");
  // The size is checked before the first character is read, and the range keeps the index below
  // within the four caches: "2" gives 2, while "4" gets a 400.
  if (!type || type->size() != 1 || (*type)[0] < '0' || (*type)[0] > '3')
    return Json(400, QByteArrayLiteral("{\"error\":\"type must be one of 0, 1, 2, 3\"}"));
  const int gameType = (*type)[0] - '0';
  return Json(200, *standings_[static_cast<std::size_t>(gameType)]->Get());
}

Response Service::PlayerJson(const QByteArray& number) {
  const auto n = PlainNumber(number);
  const auto page = n ? playerJson_.Get(*n) : nullptr;
  // Readers of the API get their errors as JSON too, not as the HTML page of NotFound.
  if (!page) return Json(404, QByteArrayLiteral("{\"error\":\"no such player\"}"));
  return Json(200, *page);
}

// Healthy means that a result sent now would be stored: a write is tried,
// and its answer holds for a moment so that probing costs nothing under
// load.
Response Service::Health() {
  // The lock is held during the probe, so requests that come meanwhile wait and then share its
  // answer instead of each writing to the database.
  const std::lock_guard lock(healthMutex_);
  const std::int64_t now = clock_();
  // healthProbed_ makes the first call probe whatever the clock says; after that the time since
  // the last probe decides.
  if (!healthProbed_ || now - healthProbedMs_ >= settings_.healthProbeMs) {
    // Noted before the write is tried, so a failure is kept for healthProbeMs just as a success
    // is, and a database in trouble is not probed by every request.
    healthProbed_ = true;
    healthProbedMs_ = now;
    try {
      storage_().ProbeWrite();
      healthy_ = true;
    } catch (const StorageError& error) {
      healthy_ = false;
      Repeats().Report(QtWarningMsg,
                       QStringLiteral("health probe failed: %1").arg(QString::fromUtf8(error.what())), now);
    }
  }
  if (!healthy_) {
    Response r{503, QByteArrayLiteral("text/plain"), QByteArrayLiteral("the database refuses writes\n"), {}};
    r.headers.append({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("5")});
    return r;
  }
  return {200, QByteArrayLiteral("text/plain"), QByteArrayLiteral("ok\n"), {}};
}

}  // namespace cup
