// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptLine.h"

#include <limits>

namespace sim {

namespace {

// Turns a script line into words and words into checked numbers. SplitWords cuts up the line,
// ParseInteger reads one word, and Arguments adds the count and range checks that throw
// ScriptError. Arguments keeps only a reference to the words, so the vector must outlive it and
// hold at least the command name.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Trailing blanks leave start equal to i, so no empty word is stored; the look at the first
    // character below relies on that.
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  if (!words.empty() && words.front().front() == '#') words.clear();
  return words;
}

std::optional<std::int64_t> ParseInteger(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  if (word.empty()) return std::nullopt;
  // Up to this value, value * 10 + 9 stays below the 64-bit maximum, so adding a digit cannot
  // overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
  std::int64_t value = 0;
  bool saturated = false;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    // Once saturated, the loop still runs on, so a stray letter after a very long number makes the
    // word invalid.
    if (value > kLimit)
      saturated = true;
    else
      value = value * 10 + (c - '0');
  }
  if (saturated) value = std::numeric_limits<std::int64_t>::max();
  return negative ? -value : value;
}

Arguments::Arguments(const std::vector<std::string>& words) : words_(words) {}

void Arguments::ExpectBetween(std::size_t least, std::size_t most) const {
  if (Count() < least) throw ScriptError("missing argument to '" + Command() + "'");
  // Arguments count from 0, so Word(most) is the first surplus one: "clock 5 6" allows one and
  // names '6'.
  if (Count() > most) throw ScriptError("extra argument '" + Word(most) + "' to '" + Command() + "'");
}

std::int64_t Arguments::Integer(std::size_t i, std::int64_t lo, std::int64_t hi,
                                std::string_view name) const {
  const std::string& word = Word(i);
  std::optional<std::int64_t> value = ParseInteger(word);
  if (!value) throw ScriptError(std::string(name) + " '" + word + "' is not an integer");
  if (*value < lo || *value > hi)
    throw ScriptError(std::string(name) + " " + word + " is out of range " + std::to_string(lo) + ".." +
                      std::to_string(hi));
  return *value;
}

}  // namespace sim
