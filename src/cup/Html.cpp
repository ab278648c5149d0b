// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Html.h"

#include <QDateTime>
#include <QTimeZone>

namespace cup {
namespace {

// Hexagons drawn by the page's own style: a honeycomb behind the page, a
// hexagon behind each rank.
const char kStyle[] = R"css(
:root{--honey:#f8b42c;--dark:#6b3a05;--pale:#fff4b8;--ink:#2b1a02;--line:#e2a23a}
*{box-sizing:border-box}
body{margin:0;font-family:"Liberation Sans",Arial,sans-serif;color:var(--ink);background-color:var(--pale);
background-image:url("/art/honeycomb.svg");background-size:56px 97px;line-height:1.45}
header{background:linear-gradient(180deg,#ffdb5c,var(--honey) 60%,#d98a12);border-bottom:3px solid var(--dark);
padding:.6rem 1rem;display:flex;align-items:center;gap:1rem;flex-wrap:wrap}
header img{width:120px;height:60px}
header a{color:var(--ink);text-decoration:none}
header h1{margin:0;font-size:1.6rem;letter-spacing:.02em}
nav a{margin-right:1rem;font-weight:bold}
main{max-width:72rem;margin:0 auto;padding:1rem}
section,.card{background:#fffdf2;border:2px solid var(--line);border-radius:14px;padding:.8rem 1rem;margin:0 0 1rem}
h2{margin:.2rem 0 .6rem;font-size:1.25rem;color:var(--dark)}
.grid{display:grid;grid-template-columns:repeat(2,minmax(0,1fr));gap:1rem;margin:0 0 1rem}
.grid section{margin:0}
#how{align-self:start}
table{border-collapse:collapse;width:100%;table-layout:fixed}
th,td{text-align:left;vertical-align:top;padding:.3rem .4rem;border-bottom:1px solid #f1d98f;
overflow-wrap:break-word}
th{font-size:.85rem;color:var(--dark)}
th.place{width:3rem}th.num{width:4.2rem}th.when{width:9.2rem}th.type{width:8rem}
td.num,th.num{text-align:right;white-space:nowrap}
table.played td:last-child{font-size:.9rem;white-space:nowrap;overflow-wrap:normal}
td small{white-space:nowrap}
.rank{display:inline-block;width:2.1rem;height:1.9rem;line-height:1.9rem;text-align:center;font-weight:bold;
background:var(--honey);clip-path:polygon(25% 0,75% 0,100% 50%,75% 100%,25% 100%,0 50%)}
.rank1{background:#ffd700}.rank2{background:#d8d8d8}.rank3{background:#e0a060}
.empty{color:#7a6a40;font-style:italic}
.big{font-size:2.6rem;font-weight:bold;color:var(--dark);margin:.2rem 0}
.number{font-size:2rem;font-weight:bold;letter-spacing:.08em;background:var(--honey);padding:.1rem .8rem;
clip-path:polygon(8% 0,92% 0,100% 50%,92% 100%,8% 100%,0 50%)}
.error{border-color:#b3261e;background:#fff0ec}
.error h2{color:#b3261e}
form label{display:block;font-weight:bold;margin-bottom:.3rem}
input[type=text]{font-size:1.1rem;padding:.5rem;width:100%;max-width:22rem;border:2px solid var(--line);
border-radius:8px}
button{font-size:1.1rem;padding:.5rem 1.4rem;margin-top:.6rem;border:2px solid var(--dark);border-radius:10px;
background:linear-gradient(180deg,#ffdb5c,var(--honey));color:var(--ink);font-weight:bold;cursor:pointer}
a{color:#7a3f00}
footer{text-align:center;font-size:.85rem;color:#7a6a40;padding:1rem}
@media (min-width:112rem){main{max-width:124rem}.standings{grid-template-columns:repeat(4,minmax(0,1fr))}}
@media (max-width:52rem){.grid{grid-template-columns:minmax(0,1fr)}}
@media (max-width:40rem){header h1{font-size:1.25rem}header img{width:80px;height:40px}main{padding:.5rem}
section,.card{padding:.6rem .6rem}th,td{padding:.25rem .2rem}td{font-size:.9rem}
th.place{width:2.6rem}th.num{width:3.6rem}th.when{width:5.8rem}th.type{width:6.4rem}
table.played td:last-child{white-space:normal}}
)css";

}  // namespace

// Makes one pass over the UTF-16 units and never looks at its own output again, so the "&" of a
// replacement is not escaped a second time. A second call would do that: "a<b" becomes "a&lt;b",
// then "a&amp;lt;b". Text is therefore escaped exactly once, where it enters the HTML. Both halves
// of a surrogate pair take the default branch and stay together.
QString Escape(QStringView text) {
  QString out;
  // Room for an eighth more, 90 units for a text of 80; only a hint, since the string grows when
  // many characters are replaced.
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      // Both kinds of quote are replaced, so that a value cannot end its attribute whichever kind
      // encloses it.
      case '"': out += QLatin1String("&quot;"); break;
      case '\'': out += QLatin1String("&#39;"); break;
      default: out += c;
    }
  }
  return out;
}

// The title is escaped here, so one escaped beforehand would show its entities to the reader. The
// body goes in as it stands: whoever builds it must have put names and other outside text through
// Escape.
QByteArray Page(const QString& title, const QString& body) {
  QString html;
  html.reserve(body.size() + 4096);
  // Joined with + and not filled in with arg(), so a "%1" in the body or title, or a percentage in
  // the style, stays as written. The style is not escaped, because browsers don't decode entities
  // inside a style element. What the page loads must fit the Content-Security-Policy in
  // HttpServer.cpp: inline style and images of this server pass, scripts don't.
  html +=
      QStringLiteral(
          "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
          "<link rel=\"icon\" href=\"/art/icon.svg\" type=\"image/svg+xml\"><title>") +
      Escape(title) + QStringLiteral(" - Vantorel Gravok Cup</title><style>") + QString::fromUtf8(kStyle) +
      QStringLiteral(
          "</style></head><body><header><a href=\"/\"><img src=\"/art/TitleBee.svg\" alt=\"\"></a>"
          "<div><h1><a href=\"/\">Vantorel Gravok Cup</a></h1>"
          "<nav><a href=\"/\">Standings</a><a href=\"/join\">Join the cup</a></nav></div></header><main>") +
      body +
      QStringLiteral(
          "</main><footer>Vantorel Gravok Cup &middot; a falling-block puzzle on hexagons and "
          "squares</footer></body></html>\n");
  // Must stay UTF-8, the charset that the meta element above declares.
  return html.toUtf8();
}

// An unknown type gives an empty string and no error: 2 is "Classic gravok", while -1 and 4 give
// nothing.
QString GameTypeName(int gameType) {
  static const char* const kNames[] = {"Hex gravok", "Hex quinzo", "Classic gravok", "Classic quinzo"};
  // The range is tested before the array is read; the 4 is the number of names and has to change
  // with them.
  return gameType >= 0 && gameType < 4 ? QString::fromLatin1(kNames[gameType]) : QString();
}

// Seconds are cut off, not rounded: 59 gives "1989-12-08 00:00" and 86400 gives "1989-12-09
// 00:00". Negative values count back from the start, and the largest 32-bit value still falls in
// 2057.
QString PlayedText(std::int32_t playedSeconds) {
  // UTC serves only as a calendar without clock changes, so the server's own zone never shifts the
  // player's time.
  return QDateTime(QDate(1989, 12, 8), QTime(0, 0), QTimeZone::utc())
      .addSecs(playedSeconds)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// 1000000000000 gives "2001-09-09 01:46 UTC" as the text and "2001-09-09T01:46Z" as the attribute.
// The result is markup already, so putting it through Escape would show the tags.
QString ServerTime(std::int64_t unixMs) {
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(unixMs, QTimeZone::utc());
  // The quoted 'Z' and 'UTC' are literal letters in the date formats, true only because the moment
  // was made in UTC.
  return QStringLiteral("<time datetime=\"%1\">%2</time>")
      .arg(moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm'Z'")),
           moment.toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'")));
}

}  // namespace cup
