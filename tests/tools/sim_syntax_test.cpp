// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How gravok-sim reads its lines: words, comments and integers.
#include <gtest/gtest.h>

#include "ScriptLine.h"

namespace {

using sim::ParseInteger;
using sim::SplitWords;
using Words = std::vector<std::string>;

TEST(SimSyntax, SplitsAtSpacesAndTabsAndSkipsBlankAndCommentLines) {
  struct Case {
    const char* line;
    Words words;
  } cases[] = {
      {"side 1", {"side", "1"}},
      {"  set\t3  4 \t1  ", {"set", "3", "4", "1"}},
      {"well\r", {"well"}},  // a DOS line end
      {"", {}},
      {" \t ", {}},
      {"# a note", {}},
      {"   #indented note", {}},
      {"#", {}},
      {"fill 3 # not a comment here", {"fill", "3", "#", "not", "a", "comment", "here"}},
      {"side\v1", {"side\v1"}},  // only spaces and tabs separate words
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << '"' << c.line << '"';
}

TEST(SimSyntax, ReadsDecimalIntegersWithOptionalSignOnly) {
  struct Case {
    const char* word;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", 0},
      {"17", 17},
      {"+17", 17},
      {"-17", -17},
      {"-0", 0},
      {"007", 7},
      {"4294967295", 4294967295LL},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"12a", std::nullopt},
      {" 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.word), c.value) << '"' << c.word << '"';
}

TEST(SimSyntax, HugeIntegersSaturateInsteadOfWrapping) {
  // 2^64 + 1 would wrap to 1 in 64-bit arithmetic and pass a range check.
  EXPECT_EQ(ParseInteger("18446744073709551617"), INT64_MAX);
  EXPECT_EQ(ParseInteger("-18446744073709551617"), -INT64_MAX);
  EXPECT_EQ(ParseInteger("99999999999999999999999999999999"), INT64_MAX);
}

}  // namespace
