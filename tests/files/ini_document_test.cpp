// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniDocument.h"
#include "files/IniKey.h"

#include <gtest/gtest.h>

using files::IniDocument;

namespace {

IniDocument Doc(const char* text) { return IniDocument::Parse(QByteArray(text)); }

struct ReadCase {
  const char* file;
  const char* section;
  const char* key;
  // No case has -99 in its file, so this result can only mean that the default was used.
  int expected;  // with default -99
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValueOrGivesTheDefault) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(Doc(c.file).ReadInteger(c.section, c.key, -99), c.expected) << c.file;
}

// Section and key names match in any case and without the blanks around them. A value must be a
// whole decimal int: 12abc, 0x10, 1.5 and a lone minus sign give the default, and so does
// 2147483648, one above the largest int, while -2147483648 is still read. A key above the first
// header belongs to no section, a section may be split over several places, and the first of two
// equal keys wins. The smallest int is spelled -2147483647 - 1 because 2147483648 by itself does
// not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(ReadCase{"", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=3\n", "Common", "GameType", 3},
                      ReadCase{"[common]\ngametype=3\n", "COMMON", "GAMETYPE", 3},
                      ReadCase{"[ Common ]\n  GameType  =  3  \n", "Common", "GameType", 3},
                      ReadCase{"[Common]\nGameType=+7\nSize=-2\n", "Common", "GameType", 7},
                      ReadCase{"[Common]\nSize=-2\n", "Common", "Size", -2},
                      ReadCase{"[Common]\nGameType=12abc\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=0x10\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=1.5\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=-\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=2147483648\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nGameType=-2147483648\n", "Common", "GameType", -2147483647 - 1},
                      ReadCase{"[Common]\nGameType\n", "Common", "GameType", -99},
                      ReadCase{"GameType=3\n[Common]\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\n;GameType=3\n#GameType=4\n", "Common", "GameType", -99},
                      ReadCase{"[Other]\nGameType=3\n", "Common", "GameType", -99},
                      ReadCase{"[Common]\nA=1\n[Other]\nGameType=5\n[Common]\nGameType=3\n", "Common",
                               "GameType", 3},
                      ReadCase{"[Common]\nGameType=3\nGameType=4\n", "Common", "GameType", 3},
                      ReadCase{"\xEF\xBB\xBF[Common]\r\nGameType=2\r\n", "Common", "GameType", 2},
                      ReadCase{"[Common\nGameType=2", "Common", "GameType", 2}));

TEST(IniDocument, BooleansAreIntegersAndAnyNonZeroIsTrue) {
  const IniDocument doc = Doc("[S]\nA=0\nB=1\nC=2\nD=-1\nE=yes\n");
  // For the numeric values the default is the opposite of the expected result, so falling back to
  // it would fail the test. The value yes is no integer, so E is asked with both defaults and
  // gives back each.
  EXPECT_FALSE(doc.ReadBool("S", "A", true));
  EXPECT_TRUE(doc.ReadBool("S", "B", false));
  EXPECT_TRUE(doc.ReadBool("S", "C", false));
  EXPECT_TRUE(doc.ReadBool("S", "D", false));
  EXPECT_TRUE(doc.ReadBool("S", "E", true));
  EXPECT_FALSE(doc.ReadBool("S", "E", false));
  EXPECT_TRUE(doc.ReadBool("S", "Missing", true));
}

// The texts include what a reader tends to lose: a byte order mark, CRLF, odd spacing, invalid
// UTF-8 and a last line without a line end. A parser that kept only sections and values could not
// give these back.
TEST(IniDocument, ParseAndSerializeGiveBackEveryByte) {
  for (const char* text : {"", "\n", "\n\n", "no newline", "[A]\r\nx=1\r\n", "\xEF\xBB\xBF[A]\n",
                           "[A]\n; comment\n\n  odd  =  spacing  \n\xFF\xFE bad utf8\n[B]"}) {
    EXPECT_EQ(Doc(text).Serialize(), QByteArray(text));
  }
}

struct WriteCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* before;
  const char* after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// Every write sets GameType=5 in [Common]; everything else stays as it was.
TEST_P(IniWrite, ChangesOnlyItsOwnLine) {
  IniDocument doc = Doc(GetParam().before);
  doc.WriteInteger("Common", "GameType", 5);
  EXPECT_EQ(doc.Serialize().toStdString(), std::string(GetParam().after));
}

// A replaced line keeps its indentation, its spelling of the key and the blanks before the value,
// but not those after it: "  gametype = 2 " becomes "  gametype = 5". If the value is already 5,
// the line stays whole, trailing blanks included. A new key goes before the blank line that ends
// its section. A new section follows a blank line, after a missing last line end has been added,
// and uses the file's own kind of line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"EmptyFile", "", "[Common]\nGameType=5\n"},
        WriteCase{"ReplacesInPlace",
                  "; my settings\n[Common]\nSoundOn=1\n  gametype = 2 \nDropDown=0\n\n[GameType0]\nSize=1\n",
                  "; my settings\n[Common]\nSoundOn=1\n  gametype = 5\nDropDown=0\n\n[GameType0]\nSize=1\n"},
        WriteCase{"AddsAfterTheLastKeyOfItsSection", "[Common]\nSoundOn=1\n\n[GameType0]\nSize=1\n",
                  "[Common]\nSoundOn=1\nGameType=5\n\n[GameType0]\nSize=1\n"},
        WriteCase{"AddsRightAfterAnEmptySectionsHeader", "[Common]\n[Other]\nx=1\n",
                  "[Common]\nGameType=5\n[Other]\nx=1\n"},
        WriteCase{"AddsTheSectionAtTheEnd", "[Other]\nx=1", "[Other]\nx=1\n\n[Common]\nGameType=5\n"},
        WriteCase{"KeepsCrLfLineEnds", "[Other]\r\nx=1\r\n",
                  "[Other]\r\nx=1\r\n\r\n[Common]\r\nGameType=5\r\n"},
        WriteCase{"KeyWithoutEqualsSign", "[Common]\nGameType\n", "[Common]\nGameType=5\n"},
        WriteCase{"UnchangedValueKeepsTheLine", "[Common]\nGameType = 5  \n", "[Common]\nGameType = 5  \n"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IniDocument, ValuesAreWrittenOnOneLine) {
  IniDocument doc;
  // Each line break turns into one space. Written raw, the text after the \r could be read back as
  // a header and open a section X.
  doc.SetValue("S", "K", "a\nb\r[X]");
  EXPECT_EQ(doc.Serialize(), QByteArray("[S]\nK=a b [X]\n"));
  EXPECT_EQ(doc.SectionKeys("X"), QStringList());
}

TEST(IniDocument, EraseSectionRemovesEveryOccurrenceAndNothingElse) {
  // The section occurs twice, in different case. The comment under [names] goes too, since a
  // section reaches down to the next header.
  IniDocument doc = Doc("[Names]\nA=\n[Common]\nGameType=1\n[names]\nB=\n; note\n[StartUp]\nDoNotShow=1\n");
  doc.EraseSection("NAMES");
  EXPECT_EQ(doc.Serialize(), QByteArray("[Common]\nGameType=1\n[StartUp]\nDoNotShow=1\n"));
}

TEST(IniDocument, SectionKeysInFileOrderAcrossOccurrences) {
  const IniDocument doc = Doc("[Names]\nBeta=\n; x\nalpha\n[Other]\nZ=1\n[NAMES]\nGamma=\n=orphan\n");
  // The comment and the line with an empty key are left out, while alpha counts as a key although
  // it has no equals sign.
  EXPECT_EQ(doc.SectionKeys("names"), (QStringList{"Beta", "alpha", "Gamma"}));
}

TEST(IniDocument, CaseInsensitiveWriteKeepsSpellingAndPlace) {
  IniDocument doc = Doc("[Names]\nalpha=\nBeta=\n");
  // ALPHA finds the existing alpha, so no second line is added; only Gamma is new and goes to the
  // end.
  doc.SetValue("Names", "ALPHA", "");
  doc.SetValue("Names", "Gamma", "");
  EXPECT_EQ(doc.SectionKeys("Names"), (QStringList{"alpha", "Beta", "Gamma"}));
}

// Player names become keys of [Names]; none may break the file.
TEST(IniDocument, AnyNameRoundTripsAsAKeyAndTouchesNothingElse) {
  // Written raw, many of these would be read back as something else: a header, a comment, a key
  // cut off at its equals sign or stripped of its outer blanks. "%41" would come back as "A" if
  // the percent sign were not escaped as well. No two names differ only in case, since the second
  // would then land on the first one's line and the lists would not match.
  const QStringList names = {"Alice",
                             "=",
                             "a=b",
                             "[Common]",
                             "[x",
                             ";comment",
                             "#hash",
                             "  lead",
                             "trail  ",
                             " ",
                             "line\nbreak",
                             "cr\rhere",
                             "tab\tinside",
                             "%41",
                             "100%",
                             "%",
                             "%4",
                             "%zz",
                             "Jörg",
                             "名前",
                             "\U0001F642 smile",
                             QString::fromUtf8("\xE2\x80\xA8sep"),
                             QString(QChar(0xFEFF)) + "bom",
                             QString(QChar(0x00A0)) + "nbsp" + QChar(0x00A0),
                             "]",
                             "a]b[c",
                             "x\x01\x7Fy"};
  IniDocument doc = Doc("[Common]\nGameType=2\n[Names]\n");
  for (const QString& n : names) doc.SetValue("Names", n, QString());
  const QByteArray text = doc.Serialize();

  const IniDocument back = IniDocument::Parse(text);
  EXPECT_EQ(back.SectionKeys("Names"), names);
  EXPECT_EQ(back.ReadInteger("Common", "GameType", -1), 2);
  // Three lines from the starting text and one for each name: no name has brought in a line break
  // of its own.
  EXPECT_EQ(text.count('\n'), 3 + names.size());
  int headers = 0;
  // Adds 1 for each line that starts with a bracket. Only [Common] and [Names] may count; an
  // unescaped "[x" would make it three.
  for (const QByteArray& line : text.split('\n')) headers += line.startsWith('[');
  EXPECT_EQ(headers, 2);
  // Ordinary letters, including those beyond ASCII, are not escaped, so the names stay readable in
  // the file.
  EXPECT_TRUE(text.contains("\nAlice=\n"));
  EXPECT_TRUE(text.contains("\nJörg=\n"));
}

TEST(IniKey, HandWrittenPercentSignsThatAreNoEscapeStayAsTheyAre) {
  // An escape needs two hex digits after the percent sign. Here none follow, and in the next line
  // G is not one; further down, %3D and %3d both give an equals sign.
  EXPECT_EQ(files::DecodeIniKey("50%"), "50%");
  EXPECT_EQ(files::DecodeIniKey("%G1x"), "%G1x");
  EXPECT_EQ(files::DecodeIniKey("a%3Db%3d"), "a=b=");
  // A bracket is escaped only where it could open a header, so the closing one stays. The blank at
  // the end would be trimmed on reading and becomes %20.
  EXPECT_EQ(files::EncodeIniKey("[a=b] "), "%5Ba%3Db]%20");
  // With the leading blank escaped, the semicolon is no longer the first character and can stay.
  EXPECT_EQ(files::EncodeIniKey(" ;x"), "%20;x");
}

}  // namespace
