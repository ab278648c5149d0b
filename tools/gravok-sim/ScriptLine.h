// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// A fault in the script: the interpreter reports it with the line number and
// stops with status 2.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of one script line, split at blanks (spaces and tabs). A line
// that holds only blanks, or whose first word starts with '#', has no words.
// A carriage return before the end of the line is dropped, so scripts saved
// with DOS line ends read the same.
std::vector<std::string> SplitWords(std::string_view line);

// A decimal integer with an optional sign and nothing else. Values beyond
// 64 bits saturate, so that they fail a range check instead of reading as
// something small; nullopt means the word is not an integer at all.
std::optional<std::int64_t> ParseInteger(std::string_view word);

// The arguments of one command (the words after its name), checked in the
// order a reader expects: count first, then each value.
class Arguments {
 public:
  Arguments(const std::vector<std::string>& words);

  const std::string& Command() const { return words_.front(); }
  std::size_t Count() const { return words_.size() - 1; }
  const std::string& Word(std::size_t i) const { return words_.at(i + 1); }

  // Throws for a missing or an extra argument.
  void ExpectCount(std::size_t n) const { ExpectBetween(n, n); }
  void ExpectBetween(std::size_t least, std::size_t most) const;

  // Argument i as an integer within lo..hi; `name` is how errors call it.
  std::int64_t Integer(std::size_t i, std::int64_t lo, std::int64_t hi, std::string_view name) const;

 private:
  const std::vector<std::string>& words_;
};

}  // namespace sim
