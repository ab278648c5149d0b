// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Pages.h"

#include <QLocale>
#include <algorithm>

#include "cup/Html.h"
#include "cup/PlayerName.h"

namespace cup {
namespace {

// Every placeholder is filled in one pass (QString::arg with several
// strings), so a name holding "%1" stays as typed.
QString N(int value) { return QString::number(value); }

// The number fills both the link and the small "#" label, so players with similar names can be
// told apart. The result is finished markup: callers insert it without escaping it again.
QString PlayerLink(std::int32_t number, const QString& name) {
  return QStringLiteral("<a href=\"/player/%1\">%2</a> <small>#%1</small>").arg(N(number), Escape(name));
}

QString RankBadge(int rank) {
  // The leading space is needed, since the text is joined directly to the class "rank". Rank 2
  // gives the classes "rank rank2", while rank 4 gives "rank" alone.
  const QString medal = rank <= 3 ? QStringLiteral(" rank%1").arg(rank) : QString();
  return QStringLiteral("<span class=\"rank%1\">%2</span>").arg(medal, N(rank));
}

// The heading of a column of played times: the game sends the player's
// clock without its zone. The column comes last in its table, which is of
// the class "played": its style keeps a date whole.
const QString kPlayedHeading =
    QStringLiteral("<th class=\"when\">Played <small>(player's clock)</small></th>");

// The section's id, such as "type2" for game type 2, is the anchor that ResultPage links to.
// Change the two together.
QString StandingsTable(int gameType, const std::vector<Standing>& rows) {
  QString html =
      QStringLiteral("<section id=\"type%1\"><h2>%2</h2>").arg(N(gameType), GameTypeName(gameType));
  // Leaves before the table is opened, so this branch closes the section itself.
  if (rows.empty())
    return html + QStringLiteral("<p class=\"empty\">No results yet. Be the first!</p></section>");
  html += QStringLiteral(
              "<table class=\"played\"><thead><tr><th class=\"place\">Rank</th><th>Player</th><th "
              "class=\"num\">Best</th>%1</tr></thead><tbody>")
              .arg(kPlayedHeading);
  // Rows are shown in the order they arrive, and the rank is read from each row rather than
  // counted here. Sorting and ties are therefore settled by whoever fills the rows.
  for (const Standing& s : rows) {
    html +=
        QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"num\">%3</td><td>%4</td></tr>")
            .arg(RankBadge(s.rank), PlayerLink(s.player, s.name), N(s.score), PlayedText(s.playedSeconds));
  }
  return html + QStringLiteral("</tbody></table></section>");
}

// Serves the home page, where each row names its player, and a player's own page, where that
// column would repeat the heading. An empty list would give a table with headings alone, so both
// callers show a sentence instead.
QString ResultsTable(const std::vector<StoredResult>& rows, bool withPlayer) {
  QString html = QStringLiteral("<table class=\"played\"><thead><tr>");
  if (withPlayer) html += QStringLiteral("<th>Player</th>");
  html +=
      QStringLiteral("<th class=\"type\">Game type</th><th class=\"num\">Score</th>%1</tr></thead><tbody>")
          .arg(kPlayedHeading);
  for (const StoredResult& r : rows) {
    html += QStringLiteral("<tr>");
    // Has to follow the same flag as the heading cell above, or the cells would stand under the
    // wrong headings.
    if (withPlayer) html += QStringLiteral("<td>%1</td>").arg(PlayerLink(r.player, r.name));
    html += QStringLiteral("<td>%1</td><td class=\"num\">%2</td><td>%3</td></tr>")
                .arg(GameTypeName(r.gameType), N(r.score), PlayedText(r.playedSeconds));
  }
  return html + QStringLiteral("</tbody></table>");
}

// Fixed markup without placeholders, appended whole by HomePage. JoinedPage names the same key and
// button of the game, so a change of wording there belongs here too.
const QString kHowToTakePart = QStringLiteral(
    "<section id=\"how\"><h2>How to take part</h2><ol>"
    "<li><a href=\"/join\">Join the cup</a>: pick a name and get your tournament number.</li>"
    "<li>In the game, play a <b>tournament</b> game (the same rules for everyone).</li>"
    "<li>Open the score table (F4) and press <b>Publish best</b>. The first time, the game asks for your "
    "tournament number. Your browser then shows your result and your rank here.</li></ol>"
    "<p><small>How it works: the game sends the result inside the address it opens. The cup checks "
    "that the address is whole, that the result is possible and that the player has joined, and it stores "
    "each result once. It cannot prove who sent an address: play fair.</small></p></section>");

}  // namespace

QByteArray HomePage(const HomeData& data) {
  QString body = QStringLiteral("<div class=\"grid standings\">");
  // The bound equals the size of HomeData::standings, and the index is itself the game type: 0 to
  // 3 pick the rows, the section's id and its title. A fifth type needs both the array and this
  // loop changed.
  for (int type = 0; type < 4; ++type)
    body += StandingsTable(type, data.standings[static_cast<std::size_t>(type)]);
  body += QStringLiteral("</div><div class=\"grid\"><section id=\"recent\"><h2>Latest results</h2>");
  body += data.recent.empty() ? QStringLiteral("<p class=\"empty\">Nothing published yet.</p>")
                              : ResultsTable(data.recent, true);
  const QLocale english(QLocale::English);  // 1,000,957: the pages are in English
  // Only exactly 1 takes the singular, so zero reads "0 results". With 1 result and 2 players the
  // line is "1 result from 2 players so far."
  body += QStringLiteral("<p id=\"totals\"><small>%1 %2 from %3 %4 so far.</small></p>")
              .arg(english.toString(data.totals.results),
                   data.totals.results == 1 ? QStringLiteral("result") : QStringLiteral("results"),
                   english.toString(data.totals.players),
                   data.totals.players == 1 ? QStringLiteral("player") : QStringLiteral("players"));
  body += QStringLiteral("</section>") + kHowToTakePart + QStringLiteral("</div>");
  return Page(QStringLiteral("Standings"), body);
}

// Serves both the first visit, with both arguments empty, and the return after a refusal, when the
// problem is shown and the typed name is put back in the field for correction.
QByteArray JoinPage(const QString& typedName, const QString& problem) {
  QString body = QStringLiteral("<section><h2>Join the cup</h2>");
  if (!problem.isEmpty())
    body += QStringLiteral("<p class=\"card error\" role=\"alert\">%1</p>").arg(Escape(problem));
  // With a limit of 32 characters, maxlength becomes 64 because a code point may take two UTF-16
  // units. The pattern does the exact count: one character, up to 30 more and a last one make 32.
  // The server judges the name again, as a browser's checks bind only those who use the form.
  body += QStringLiteral(
              "<form method=\"post\" action=\"/join\"><label for=\"name\">Your name in the standings</label>"
              "<input type=\"text\" id=\"name\" name=\"name\" maxlength=\"%1\" pattern=\"%2\" "
              "title=\"1 to %3 characters\" required autocomplete=\"nickname\" value=\"%4\"><br>"
              "<button type=\"submit\">Join</button></form>"
              "<p>Any name of 1 to %3 characters that no other player has (ignoring capitals and "
              "letters that look alike). "
              "You get a tournament number to enter in the game.</p></section>")
              .arg(N(2 * kMaxNameLength), Escape(NameLengthPattern()), N(kMaxNameLength), Escape(typedName));
  return Page(QStringLiteral("Join"), body);
}

// The number appears twice, once to be copied into the game and once in the link to the player's
// page.
QByteArray JoinedPage(const Player& player) {
  const QString body =
      QStringLiteral(
          "<section><h2>Welcome to the cup, %1!</h2><p>Your tournament number is</p>"
          "<p><span class=\"number\" id=\"number\">%2</span></p>"
          "<p>Enter it in the game when it asks for your tournament number on your first "
          "<b>Publish best</b> (score table, F4); the game keeps it for your next results.</p>"
          "<p><a href=\"/player/%2\">Your page</a> &middot; <a href=\"/\">the standings</a></p></section>")
          .arg(Escape(player.name), N(player.number));
  return Page(QStringLiteral("Welcome"), body);
}

// The address is escaped because it stands inside a quoted attribute.
QByteArray SeeOtherPage(const QString& address) {
  return Page(
      QStringLiteral("Joined"),
      QStringLiteral("<section><p><a href=\"%1\">Your welcome page</a></p></section>").arg(Escape(address)));
}

QByteArray PlayerPage(const Player& player, const std::vector<StoredResult>& results) {
  QString body = QStringLiteral("<section><h2>%1 <small>#%2</small></h2><p>In the cup since %3.</p>")
                     .arg(Escape(player.name), N(player.number), ServerTime(player.joinedUnixMs));
  // The player column is left out, since the heading above already names the player.
  body += results.empty() ? QStringLiteral("<p class=\"empty\">No results published yet.</p>")
                          : ResultsTable(results, false);
  body += QStringLiteral("</section>");
  return Page(player.name, body);
}

// A repeated submission gets the same page with another heading and title, so reopening a result's
// address still shows the score and the rank. A rank of 0 or less means that none is known.
QByteArray ResultPage(const Player& player, const Submission& result, int rank, bool alreadyRecorded) {
  const QString heading = alreadyRecorded
                              ? QStringLiteral("This result is already recorded")
                              : QStringLiteral("Result recorded. Well played, %1!").arg(Escape(player.name));
  // Without a rank (it could not be read just after storing), the page
  // says what is true: the result is stored.
  const QString rankText =
      rank > 0 ? QStringLiteral("Your rank in %1: <b>%2</b>").arg(GameTypeName(result.gameType), N(rank))
               : QStringLiteral("Your rank shows in the standings.");
  // The heading and the rank text are already markup, with the name escaped and bold tags in
  // place, so they are inserted as they are. Filling all seven in one call also keeps a "%3"
  // inside a player's name from being taken for the score's placeholder.
  const QString body = QStringLiteral(
                           "<section><h2>%1</h2><p>%2</p><p class=\"big\" id=\"score\">%3</p>"
                           "<p>Player: %4<br>Played: %5 <small>(your computer's clock)</small></p>"
                           "<p id=\"rank\">%6</p>"
                           "<p><a href=\"/#type%7\">See the standings</a></p></section>")
                           .arg(heading, GameTypeName(result.gameType), N(result.score),
                                PlayerLink(player.number, player.name), PlayedText(result.playedSeconds),
                                rankText, N(result.gameType));
  return Page(alreadyRecorded ? QStringLiteral("Already recorded") : QStringLiteral("Result recorded"), body);
}

// Stores nothing itself. It offers a form that sends the digits again from the cup's own page, so
// that recording takes a deliberate press of the button.
QByteArray ResultFromAnotherSitePage(const QByteArray& digits) {
  QString body = QStringLiteral(
      "<section class=\"error\"><h2>Result not recorded</h2><p>This result's address was opened from "
      "another site, so nothing was stored.</p>");
  // Empty input, more than 84 characters or any character outside 0 to 9 leaves the form out:
  // "12a" gets only the explanation and the link home. Comparing with '0' and '9' directly keeps
  // the test independent of the locale.
  const bool digitsOnly =
      !digits.isEmpty() && digits.size() <= 84 &&
      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (digitsOnly) {
    // The digits go into the attribute without Escape, which holds only because the test above
    // lets nothing but 0 to 9 through; loosening that test would call for escaping here. Being a
    // GET form, it opens the result's address with the digits as "res".
    body += QStringLiteral(
                "<form method=\"get\" action=\"/cgi-bin/selvanor.pl\"><p>If it is your own result, "
                "record it here:</p><input type=\"hidden\" name=\"res\" value=\"%1\">"
                "<button type=\"submit\">Record the result</button></form>")
                .arg(QString::fromLatin1(digits));
  }
  // Stands outside the condition so that the section is closed with or without the form.
  body += QStringLiteral("<p><a href=\"/\">The cup's home page</a></p></section>");
  return Page(QStringLiteral("Result not recorded"), body);
}

// Both texts are escaped here, so callers pass plain text; markup in them would show as typed. The
// heading serves as the page's title too.
QByteArray RefusalPage(const QString& heading, const QString& explanation) {
  return Page(heading, QStringLiteral("<section class=\"error\"><h2>%1</h2><p>%2</p>"
                                      "<p><a href=\"/\">The cup's home page</a></p></section>")
                           .arg(Escape(heading), Escape(explanation)));
}

}  // namespace cup
