// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/PlayerName.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "cup/Pages.h"

namespace {

// Checks what CheckPlayerName makes of a typed name: the tidied name, the key that names looking
// alike share, and the problem that is empty when the name may be used. The join form's own limits
// are read out of the rendered page and compared with the server's verdict, so the two cannot
// drift apart unnoticed. The last test goes through pairs of names and looks separately at whether
// their keys agree and whether the second is refused.
TEST(PlayerName, IsTidiedAndChecked) {
  const struct {
    // With an empty problem the typed text must pass and become the name. Otherwise the problem is
    // a piece of the refusal's text, and the name is not looked at.
    QString typed, name, problem;
  } cases[] = {
      {QStringLiteral("  Maja \t Bee\n"), QStringLiteral("Maja Bee"), {}},
      {QStringLiteral("蜜蜂"), QStringLiteral("蜜蜂"), {}},
      {QString(32, QChar(u'é')), QString(32, QChar(u'é')), {}},
      {QStringLiteral("e\u0301"), QStringLiteral("\u00e9"), {}},  // one character once composed
      {QString(33, QLatin1Char('x')), {}, QStringLiteral("at most 32")},
      {QStringLiteral("   "), {}, QStringLiteral("type a name")},
      {QStringLiteral("a\u0007b"), {}, QStringLiteral("control")},
      {QStringLiteral("evil\u202Eeman"), {}, QStringLiteral("control")},
  };
  for (const auto& c : cases) {
    // Length is judged after tidying and composing: an e followed by a combining acute comes back
    // as the single character U+00E9.
    const cup::PlayerName checked = cup::CheckPlayerName(c.typed);
    if (c.problem.isEmpty()) {
      EXPECT_EQ(checked.name, c.name);
      EXPECT_TRUE(checked.problem.isEmpty()) << qPrintable(checked.problem);
    } else {
      EXPECT_TRUE(checked.problem.contains(c.problem))
          << qPrintable(c.typed) << " " << qPrintable(checked.problem);
    }
  }
  // 32 emoji are 64 UTF-16 units but 32 characters.
  QString emoji;
  for (int i = 0; i < 32; ++i) emoji += QStringLiteral("\U0001F41D");
  EXPECT_TRUE(cup::CheckPlayerName(emoji).problem.isEmpty());
  // Keys ignore the case of letters outside ASCII too, so these two spellings count as one name.
  EXPECT_EQ(cup::CheckPlayerName(QStringLiteral("ÄRGER")).key,
            cup::CheckPlayerName(QStringLiteral("ärger")).key);
}

// What the join form lets a browser send, by its field's maxlength (UTF-16
// units) and pattern (code points, anchored, as a browser reads it).
bool FormTakes(const QString& typed) {
  // Reads the limits from the page itself instead of repeating them here, so a change to the form
  // is tested against the server's rules.
  const QString html = QString::fromUtf8(cup::JoinPage());
  // Finds the first input tag with the attribute and undoes the HTML escapes in its value. The
  // ampersand comes last: done first, it would turn "&amp;quot;" into a quote that the page does
  // not contain.
  const auto attribute = [&](const char* name) {
    const auto match =
        QRegularExpression(QStringLiteral("<input [^>]*%1=\"([^\"]*)\"").arg(QLatin1String(name)))
            .match(html);
    EXPECT_TRUE(match.hasMatch()) << name;
    return match.captured(1)
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
  };
  // The group makes the anchors hold for the whole pattern even if it has alternatives at its top
  // level. The option lets classes such as \s and \w go by Unicode properties.
  const QRegularExpression pattern(QStringLiteral("^(?:%1)$").arg(attribute("pattern")),
                                   QRegularExpression::UseUnicodePropertiesOption);
  EXPECT_TRUE(pattern.isValid());
  // QString::size counts UTF-16 units, the same as maxlength, while the pattern counts code
  // points. 32 bees are 64 units and must pass both, and 33 x's pass a limit of 64 units, so there
  // the pattern has to refuse.
  return typed.size() <= attribute("maxlength").toInt() && pattern.match(typed).hasMatch();
}

TEST(PlayerName, TheJoinFormCountsCharactersAsTheServerDoes) {
  const QString bee = QStringLiteral("\U0001F41D");  // two UTF-16 units
  const struct {
    QString typed;
    // One flag for both sides: the form and the server must give the same answer. Thirty x's, a
    // space and a y make 32 characters and pass, and one x more makes 33.
    bool taken;
  } cases[] = {
      {bee.repeated(32), true},
      {bee.repeated(33), false},
      {QString(32, QLatin1Char('x')), true},
      {QString(33, QLatin1Char('x')), false},
      {QStringLiteral("  Maja Bee  "), true},
      {QString(30, QLatin1Char('x')) + QStringLiteral(" y"), true},
      {QString(31, QLatin1Char('x')) + QStringLiteral(" y"), false},
      {QStringLiteral("x"), true},
      {QStringLiteral("   "), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormTakes(c.typed), c.taken) << qPrintable(c.typed);
    EXPECT_EQ(cup::CheckPlayerName(c.typed).problem.isEmpty(), c.taken) << qPrintable(c.typed);
  }
}

// Names that a reader takes for another: each is refused, for a character
// it holds or as taken, its key being the other name's. (A look-alike that
// is refused still has its key: a player who joined before the checks were
// made keeps a name of that kind.)
TEST(PlayerName, NamesThatLookAlikeShareAKeyOrAreRefused) {
  const QString alice = QStringLiteral("Alice");
  const struct {
    QString first, second;
    // Expected whether or not the second name is refused.
    bool sameKey;
    const char* refusedFor;  // a word of the refusal, or nothing when the name may join
    // Names the case in the failure messages.
    const char* what;
  } cases[] = {
      {alice, QStringLiteral("ALICE"), true, nullptr, "capitals"},
      {alice, QStringLiteral("\uFF21\uFF4C\uFF49\uFF43\uFF45"), true, nullptr, "full-width letters"},
      {alice, QStringLiteral("A\u217Cice"), true, nullptr, "the Roman numeral fifty"},
      {alice, QStringLiteral("A1ice"), true, nullptr, "a one for the l"},
      {alice, QStringLiteral("Al\u200Dice"), true, nullptr, "a joiner between letters"},
      {QStringLiteral("fish"), QStringLiteral("\uFB01sh"), true, nullptr, "the ligature fi"},
      {QStringLiteral("Tom"), QStringLiteral("Torn"), true, nullptr, "rn for m"},
      {QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
       QStringLiteral("\U0001F468\U0001F469\U0001F467"), true, nullptr,
       "a family emoji with and without its joiners"},
      {alice, QStringLiteral("\u0410lice"), true, "alphabets", "a Cyrillic A"},
      {alice, QStringLiteral("\u0410l\u0456\u0441\u0435"), true, "alphabets", "Cyrillic a, i, c, e"},
      {QStringLiteral("Maja"), QStringLiteral("\u041Caja"), false, "alphabets", "a Cyrillic M"},
      {QStringLiteral("Pavel"), QStringLiteral("Pavel \u041F\u0430\u0432\u0435\u043B"), false, "alphabets",
       "a name in Latin and Cyrillic"},
      {QStringLiteral("No 12"), QStringLiteral("No 1\u0662"), false, "digits", "an Arabic-Indic two"},
      {QStringLiteral("Zoe"), QStringLiteral("Zoe\u0301\u0301"), false, "accent twice", "an accent twice"},
      {alice, QStringLiteral("Alice\u200B"), true, "invisible", "a zero-width space"},
      {alice, QStringLiteral("Al\u00ADice"), true, "invisible", "a soft hyphen"},
      {alice, QStringLiteral("Alice\U000E0041"), true, "invisible", "a tag character"},
      {alice, QStringLiteral("\uFEFFAlice"), true, "invisible", "a byte order mark"},
      {alice, QStringLiteral("Alice\u200D"), true, "invisible", "a joiner at the end"},
      {alice, QStringLiteral("Alice \u200C"), false, "invisible", "a non-joiner after a space"},
      {alice, QStringLiteral("\u2066Alice\u2069"), true, "invisible", "bidi isolates"},
      {alice, QStringLiteral("Alice\u3164"), true, "invisible", "a Hangul filler"},
      {QStringLiteral("#6"), QStringLiteral("\u061C#6"), true, "invisible", "the Arabic letter mark"},
      {QStringLiteral("#6"), QStringLiteral("\u200F#6"), true, "invisible", "the right-to-left mark"},
      {alice, QStringLiteral("Alicia"), false, nullptr, "another name"},
      {QStringLiteral("Zoe"), QStringLiteral("Zo\u00EB"), false, nullptr, "a diaeresis"},
      {QStringLiteral("\u0396\u03C9\u03AE"), QStringLiteral("Zoe"), false, nullptr, "Greek"},
      {QStringLiteral("\u871C\u8702\u306E\u5973\u738B"), QStringLiteral("\u871C"), false, nullptr,
       "Han with Hiragana"},
      {QStringLiteral("Bee \u871C\u8702"), QStringLiteral("Bee"), false, nullptr, "Latin with Han"},
      {QStringLiteral("\u2764\uFE0F"), QStringLiteral("\U0001F41D"), false, nullptr,
       "emoji, one with its selector"},
  };
  for (const auto& c : cases) {
    const cup::PlayerName first = cup::CheckPlayerName(c.first);
    const cup::PlayerName second = cup::CheckPlayerName(c.second);
    // The first name of a pair must be acceptable, or the comparison with its key would mean
    // nothing.
    ASSERT_TRUE(first.problem.isEmpty()) << c.what << ": " << qPrintable(first.problem);
    // The key can be worked out again from the tidied name alone.
    EXPECT_EQ(first.key, cup::NameKey(first.name)) << c.what;
    // Asks NameKey directly, so that a refused name is compared as well. For a refused look-alike
    // this relies on CheckPlayerName filling in the name along with the problem.
    EXPECT_EQ(cup::NameKey(second.name) == first.key, c.sameKey) << c.what;
    // Without a word to look for, the second name must pass even if the keys are equal.
    // CheckPlayerName sees one name at a time, so it cannot know that "A1ice" meets an "Alice" who
    // has joined. That refusal is the join's, as a name that is taken.
    if (c.refusedFor) {
      EXPECT_TRUE(second.problem.contains(QLatin1String(c.refusedFor)))
          << c.what << ": " << qPrintable(second.problem);
    } else {
      EXPECT_TRUE(second.problem.isEmpty()) << c.what << ": " << qPrintable(second.problem);
    }
  }
}

}  // namespace
