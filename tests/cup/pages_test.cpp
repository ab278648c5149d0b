// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Pages.h"

#include <gtest/gtest.h>

#include <map>

#include "cup/Form.h"
#include "cup/Html.h"
#include "cup/PageCache.h"
#include "cup/RateLimiter.h"
#include "cup/RepeatedLog.h"

namespace {

// Names a player could type to break a page, and what the page must show.
const struct {
  QString typed;
  QString shown;
} kHostileNames[] = {
    {QStringLiteral("<script>alert(1)</script>"), QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")},
    {QStringLiteral("\"><img src=x onerror=alert(1)>"),
     QStringLiteral("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;")},
    {QStringLiteral("' onmouseover='x"), QStringLiteral("&#39; onmouseover=&#39;x")},
    {QStringLiteral("Tom & Jerry"), QStringLiteral("Tom &amp; Jerry")},
    {QStringLiteral("%1 %2 %3"), QStringLiteral("%1 %2 %3")},  // not a placeholder of the page
};

// The raw text must be absent only if it holds a character that breaks out of HTML text or an
// attribute. A name such as "%1 %2 %3" is shown as it was typed, so asking for its absence would
// contradict the check before it.
void ExpectOnlyEscaped(const QByteArray& page, const QString& typed, const QString& shown) {
  const QString html = QString::fromUtf8(page);
  EXPECT_TRUE(html.contains(shown)) << qPrintable(typed);
  if (typed.contains(QLatin1Char('<')) || typed.contains(QLatin1Char('"')) ||
      typed.contains(QLatin1Char('\''))) {
    EXPECT_FALSE(html.contains(typed)) << qPrintable(typed);
  }
  // These pages hold no script element of their own, so a "<script" in any case of letters could
  // come only from the name.
  EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
}

TEST(Pages, EveryPageEscapesWhatAPlayerTyped) {
  for (const auto& name : kHostileNames) {
    const cup::Player player{7, name.typed, 0};
    cup::HomeData home;
    // The same name goes into the standings and the recent results, so the home page has to escape
    // it in both lists.
    home.standings[1] = {{1, 7, name.typed, 900, 100}};
    home.recent = {{7, name.typed, 1, 900, 100, 0}};
    const cup::Submission result{7, 1, 900, 100, 1, {}};
    // The join page gets the name as both of its arguments, so both places where it can be shown
    // are covered.
    for (const QByteArray& page :
         {cup::HomePage(home), cup::PlayerPage(player, home.recent), cup::JoinedPage(player),
          cup::ResultPage(player, result, 1, false), cup::JoinPage(name.typed, name.typed)}) {
      ExpectOnlyEscaped(page, name.typed, name.shown);
    }
  }
}

TEST(Pages, ShowTheResultAndTheStandings) {
  cup::HomeData home;
  home.standings[2] = {{1, 12, QStringLiteral("Bee"), 4321, 0}, {2, 3, QStringLiteral("Wasp"), 99, 0}};
  // The last two numbers are the players and the results, printed with commas between the
  // thousands. Scores are printed without them, as the "4321" below shows.
  home.totals = {7, 12345, 1000957};
  const QString html = QString::fromUtf8(cup::HomePage(home));
  EXPECT_TRUE(html.contains(QLatin1String("1,000,957 results from 12,345 players so far")));
  for (const char* expected : {"Hex gravok", "Hex quinzo", "Classic gravok", "Classic quinzo", "4321", "Wasp",
                               "href=\"/player/12\"", "1989-12-08 00:00", "Publish best", "cannot prove"})
    EXPECT_TRUE(html.contains(QLatin1String(expected))) << expected;
  EXPECT_FALSE(html.contains(QLatin1String("<script")));

  // The submission's 86400 is one day in seconds after the zero that the home page above prints as
  // 1989-12-08 00:00, so it must read 1989-12-09 00:00. The 2 after it is the rank and the true
  // marks a result that was stored before.
  const QString result = QString::fromUtf8(
      cup::ResultPage({12, QStringLiteral("Bee"), 0}, {12, 3, 4321, 86400, 1, {}}, 2, true));
  for (const char* expected :
       {"already recorded", "Classic quinzo", "4321", "Bee", "<b>2</b>", "1989-12-09 00:00"})
    EXPECT_TRUE(result.contains(QLatin1String(expected))) << expected;
}

// Played times are the player's clock, whose zone the game does not send;
// the cup's own times are UTC. Each page says which a time is.
TEST(Pages, SayWhoseClockEachTimeIs) {
  const cup::Player player{12, QStringLiteral("Bee"), 1796342400000};  // 2026-12-04 00:00 UTC
  // 1167609600 seconds are 13514 days of 86400 seconds, which counted from 1989-12-08 give
  // 2026-12-08. The player's joining time above is in milliseconds from 1970, so the two numbers
  // cannot be compared directly.
  const std::vector<cup::StoredResult> results = {{12, QStringLiteral("Bee"), 0, 500, 1167609600, 0}};
  cup::HomeData home;
  home.standings[0] = {{1, 12, QStringLiteral("Bee"), 500, 1167609600}};
  home.recent = results;
  const struct {
    const char* page;
    QByteArray html;
    QStringList expected;
  } cases[] = {
      {"home", cup::HomePage(home), {QStringLiteral("2026-12-08 00:00"), QStringLiteral("(player's clock)")}},
      {"player",
       cup::PlayerPage(player, results),
       {QStringLiteral("2026-12-08 00:00"), QStringLiteral("(player's clock)"),
        QStringLiteral("<time datetime=\"2026-12-04T00:00Z\">2026-12-04 00:00 UTC</time>")}},
      {"result",
       cup::ResultPage(player, {12, 0, 500, 1167609600, 1, {}}, 1, false),
       {QStringLiteral("2026-12-08 00:00"), QStringLiteral("(your computer's clock)")}},
  };
  for (const auto& c : cases) {
    const QString html = QString::fromUtf8(c.html);
    for (const QString& expected : c.expected)
      EXPECT_TRUE(html.contains(expected)) << c.page << ": " << qPrintable(expected);
  }
}

// The site says what the game says: the game's dialog asks for a
// "tournament number", and names the game types as its options do.
TEST(Pages, UseTheGamesWords) {
  // Left empty, so the home page is also rendered without a single result.
  cup::HomeData home;
  const cup::Player player{12, QStringLiteral("Bee"), 0};
  for (const QByteArray& page : {cup::HomePage(home), cup::JoinPage(), cup::JoinedPage(player)}) {
    const QString html = QString::fromUtf8(page);
    EXPECT_TRUE(html.contains(QLatin1String("tournament number")));
    EXPECT_FALSE(html.contains(QLatin1String("player number"), Qt::CaseInsensitive));
  }
  // The reason given for an unknown player is text that players read, so it keeps to the same
  // words.
  EXPECT_FALSE(cup::Explain(cup::Rejection::UnknownPlayer).contains(QLatin1String("player number")));
  EXPECT_EQ(cup::GameTypeName(0), QStringLiteral("Hex gravok"));
  EXPECT_EQ(cup::GameTypeName(3), QStringLiteral("Classic quinzo"));
}

TEST(Form, DecodesFieldsAndRefusesBrokenEscapesAndText) {
  // A plus becomes a space and %21 an exclamation mark. A field with nothing after its "=" has an
  // empty value, and one without "=" still counts as a field with its name.
  const auto fields = cup::DecodeForm("name=Maja+Bee%21&x=&flag");
  ASSERT_TRUE(fields);
  // Stops the test here on a wrong count, since at() below needs the index to exist.
  ASSERT_EQ(fields->size(), 3);
  EXPECT_EQ(fields->at(0).second, QByteArray("Maja Bee!"));
  EXPECT_EQ(fields->at(1).second, QByteArray());
  EXPECT_EQ(fields->at(2).first, QByteArray("flag"));
  // A percent sign with no digit, with one digit and with letters that are not hexadecimal.
  for (const char* bad : {"name=%", "name=%4", "name=%zz"}) EXPECT_FALSE(cup::DecodeForm(bad)) << bad;
  EXPECT_EQ(cup::StrictUtf8("\xc3\xa4"), QStringLiteral("ä"));
  // In order: a lead byte without its continuation, a byte that UTF-8 does not use, an encoded
  // surrogate, and a slash written in two bytes where one is enough.
  for (const char* bad : {"\xc3", "\xff", "\xed\xa0\x80", "\xc0\xaf"})
    EXPECT_FALSE(cup::StrictUtf8(bad)) << bad;
}

TEST(RateLimiter, LetsABurstThroughThenOneRequestPerInterval) {
  cup::RateLimiter limiter(60, 3);  // one a second after three at once
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("1.2.3.4", 0));
  EXPECT_FALSE(limiter.Allow("1.2.3.4", 0));
  EXPECT_TRUE(limiter.Allow("5.6.7.8", 0));  // each address has its own bucket
  // At 60 a minute a token takes 1000 ms to come back, so 999 ms are one too few. At 1000 there is
  // exactly one, and the second request at that moment is refused.
  EXPECT_FALSE(limiter.Allow("1.2.3.4", 999));
  EXPECT_TRUE(limiter.Allow("1.2.3.4", 1000));
  EXPECT_FALSE(limiter.Allow("1.2.3.4", 1000));
  // A rate of zero turns the limit off: a hundred requests pass at the same instant although the
  // burst is 1.
  cup::RateLimiter off(0, 1);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(off.Allow("1.2.3.4", 0));
}

TEST(PageCache, RendersOncePerChange) {
  int renders = 0;
  // The page's text is the number of the rendering, so each comparison below also tells whether
  // the callback ran again.
  cup::PageCache cache([&] { return QByteArray::number(++renders); });
  EXPECT_EQ(*cache.Get(), "1");
  EXPECT_EQ(*cache.Get(), "1");
  cache.Changed();
  // Two changes with no read between them cost one rendering, which is why the next text is "2"
  // and not "3".
  cache.Changed();
  EXPECT_EQ(*cache.Get(), "2");
  EXPECT_EQ(*cache.Get(), "2");
  EXPECT_EQ(renders, 2);
}

}  // namespace

namespace {

TEST(KeyedPageCache, RendersEachKeyOncePerChangeOfItOrOfEverything) {
  // Counts the renderings by key, so "1/2" reads as the second rendering of key 1.
  std::map<std::int32_t, int> renders;
  cup::KeyedPageCache cache([&](std::int32_t key) -> std::optional<QByteArray> {
    // A key that has no page gives nullopt, and Get passes that on as an empty result.
    if (key == 404) return std::nullopt;
    return QByteArray::number(key) + "/" + QByteArray::number(++renders[key]);
  });
  EXPECT_EQ(*cache.Get(1), "1/1");
  EXPECT_EQ(*cache.Get(1), "1/1");
  EXPECT_EQ(*cache.Get(2), "2/1");
  cache.Changed(1);
  EXPECT_EQ(*cache.Get(1), "1/2");
  EXPECT_EQ(*cache.Get(2), "2/1") << "another key's change leaves it";
  cache.ChangedAll();
  EXPECT_EQ(*cache.Get(2), "2/2");
  EXPECT_FALSE(cache.Get(404));
}

TEST(RepeatedLog, WritesAMessageOnceThenHowManyMoreCameInTheInterval) {
  QStringList written;
  cup::RepeatedLog log([&](QtMsgType, const QString& text) { written.append(text); }, 10000);
  // The times run from 1000 to 7756, all within the interval of 10000 ms that the first report
  // begins. That one is written at once and the other 67,567 are counted.
  for (int i = 0; i < 67568; ++i) log.Report(QtWarningMsg, QStringLiteral("database away"), 1000 + i / 10);
  log.Report(QtWarningMsg, QStringLiteral("something else"), 2000);
  EXPECT_EQ(written, (QStringList{QStringLiteral("database away"), QStringLiteral("something else")}));
  log.Flush(9000);
  EXPECT_EQ(written.size(), 2) << "the interval is not over";
  // 11000 is 1000 plus the interval, so the end itself already counts as over.
  log.Flush(11000);
  EXPECT_EQ(written.value(2), QStringLiteral("database away (and 67,567 more like it in the last 10 s)"));
  EXPECT_EQ(written.size(), 3) << "a message that came once has no count to tell";
  log.Report(QtWarningMsg, QStringLiteral("database away"), 11001);
  EXPECT_EQ(written.value(3), QStringLiteral("database away")) << "a new interval begins with the message";
}

}  // namespace
