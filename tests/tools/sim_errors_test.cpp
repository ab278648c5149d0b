// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-sim's refusals: every faulty line stops the script with status 2
// and one "error: line N: ..." line, after the output of the lines before it.
#include <gtest/gtest.h>

#include <sstream>

#include "Interpreter.h"

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunScript(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  sim::Interpreter interpreter(out, err);
  int status = interpreter.Run(in);
  return {status, out.str(), err.str()};
}

const std::string kClassic = "engine classic 8 20 4 7 quiet\n";  // line 1
const std::string kHex = "engine hex 7 31 4 10 quiet\n";         // line 1

struct ErrorCase {
  std::string script;
  int line;  // the line the error names
};

// Each script fails on its last line.
const ErrorCase kErrorCases[] = {
    // unknown commands and the order of commands
    {"bogus\n", 1},
    {"Engine classic 8 20 4 7\n", 1},
    {"clock 5\nsrand 3\nrand\nshow\n", 4},
    {"# note\n\nside 1\n", 3},
    {"rand\nwell\n", 2},
    {"newgame\n", 1},
    // engine: words, counts and ranges
    {"engine\n", 1},
    {"engine classic 8 20 4\n", 1},
    {"engine classic 8 20 4 7 quiet extra\n", 1},
    {"engine classic 8 20 4 7 loud\n", 1},
    {"engine square 8 20 4 7\n", 1},
    {"engine classic 0 20 4 7\n", 1},
    {"engine classic 26 20 4 7\n", 1},
    {"engine classic 8 0 4 7\n", 1},
    {"engine classic 8 101 4 7\n", 1},
    {"engine classic 8 20 3 7\n", 1},
    {"engine classic 8 20 6 7\n", 1},
    {"engine classic 8 20 4 0\n", 1},
    {"engine classic 8 20 4 26\n", 1},
    {"engine hex 7 1 4 10\n", 1},
    {"engine hex 7 30 4 10\n", 1},
    {"engine hex 7 101 4 10\n", 1},
    {"engine hex 7 31 4 22\n", 1},
    {"engine hex 7 x31 4 10\n", 1},
    // clock, srand, rand
    {"clock\n", 1},
    {"clock -1\n", 1},
    {"clock 4294967296\n", 1},
    {"clock 18446744073709551617\n", 1},  // 2^64 + 1 must not wrap to 1
    {"srand 4294967296\n", 1},
    {"srand 1.5\n", 1},
    {"rand 1\n", 1},
    {"clock 1 2\n", 1},
    // commands on an engine
    {kClassic + "diagonal 2\n", 2},
    {kClassic + "diagonal -1\n", 2},
    {kClassic + "diagonal\n", 2},
    {kClassic + "newgame now\n", 2},
    {kClassic + "spawn 1001\n", 2},
    {kClassic + "spawn -1001\n", 2},
    {kClassic + "spawn\n", 2},
    {kClassic + "side 1 2\n", 2},
    {kClassic + "side one\n", 2},
    {kClassic + "side 0x1\n", 2},
    {kClassic + "down -1001\n", 2},
    {kClassic + "rotate 1001\n", 2},
    {kClassic + "remove 1\n", 2},
    {kClassic + "show all\n", 2},
    {kClassic + "cells 1\n", 2},
    {kClassic + "well 1\n", 2},
    {kClassic + "bounds 1\n", 2},
    {kClassic + "dirty 1\n", 2},
    {kClassic + "size 1\n", 2},
    {kClassic + "autoplay -1\n", 2},
    {kClassic + "autoplay 1000001\n", 2},
    {kClassic + "autoplay\n", 2},
    {kClassic + "origin 1001 0\n", 2},
    {kClassic + "origin 0\n", 2},
    {kClassic + "place 0 -1001\n", 2},
    {kClassic + "place 0\n", 2},
    // set and fill range over the well
    {kClassic + "set 8 0 1\n", 2},
    {kClassic + "set -1 0 1\n", 2},
    {kClassic + "set 0 20 1\n", 2},
    {kClassic + "set 0 0 2\n", 2},
    {kClassic + "set 0 0\n", 2},
    {kClassic + "set 0 0 1 1\n", 2},
    {kClassic + "fill\n", 2},
    {kClassic + "fill 20\n", 2},
    {kClassic + "fill -1\n", 2},
    {kClassic + "fill 19 8\n", 2},
    {kClassic + "fill 19 0 x\n", 2},
    // the hexagonal grid has cells only where column and row share parity
    {kHex + "set 0 1 1\n", 2},
    {kHex + "set 1 0 1\n", 2},
    {kHex + "set 7 1 1\n", 2},
    {kHex + "set 0 31 1\n", 2},
    {kHex + "place 4 1\n", 2},
    {kHex + "place -1 0\n", 2},
    // the ranges follow the engine in use, not the first one
    {kClassic + "engine classic 4 5 4 7\nset 4 0 1\n", 3},
    {kClassic + "engine hex 3 5 4 10 quiet\nset 2 5 1\n", 3},
};

TEST(SimErrors, EveryFaultyLineStopsWithStatus2AndItsLineNumber) {
  for (const ErrorCase& c : kErrorCases) {
    Outcome o = RunScript(c.script + "show\n");
    const std::string prefix = "error: line " + std::to_string(c.line) + ": ";
    EXPECT_EQ(o.status, 2) << c.script;
    EXPECT_EQ(o.err.rfind(prefix, 0), 0u) << c.script << "stderr: " << o.err;
    // One line, with something said after the prefix.
    EXPECT_GT(o.err.size(), prefix.size() + 1) << c.script;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << c.script;
    // Nothing after the faulty line runs.
    EXPECT_EQ(o.out.find("score"), std::string::npos) << c.script;
  }
}

TEST(SimErrors, OutputBeforeTheErrorStaysAndNothingFollows) {
  Outcome o = RunScript("srand 1\nrand\nclock 5\nrand\nbogus 1\nrand\n");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.rfind("error: line 5: ", 0), 0u);
  // The game's generator: seeding advances the state once before the first draw.
  EXPECT_EQ(o.out, "rand 130\nrand 10982\n");
}

TEST(SimErrors, BoundaryValuesAndLooseSpellingAreAccepted) {
  const std::string scripts[] = {
      "clock 4294967295\nsrand 0\nsrand 4294967295\nclock +0\nclock 007\n",
      "engine classic 1 1 4 1\nshow\n",
      "engine classic 25 100 5 25 quiet\nset 24 99 1\nfill 99 0 24 24\nshow\n",
      "engine hex 1 3 4 1\nshow\n",
      "engine hex 25 99 5 21\nset 24 98 1\nset 23 97 0\nfill 98 1 3\nshow\n",
      kClassic +
          "spawn -1000\nspawn 1000\nside -1000\nside 1000\ndown 1000\ndown -1000\n"
          "rotate -1000\nrotate 1000\nplace -1000 1000\norigin -1000 1000\n"
          "autoplay 0\ndiagonal 1\ndiagonal 0\n",
      kHex + "place -1 1\nplace 3 -5\norigin 0 1\nfill 0 1 3 5\n",
      "\t engine\tclassic  8 20\t4 7   \n  # a note\n\n   \n# a note\nshow\r\n",
  };
  for (const std::string& s : scripts) {
    Outcome o = RunScript(s);
    EXPECT_EQ(o.status, 0) << s << o.err;
    EXPECT_EQ(o.err, "") << s;
  }
}

TEST(SimErrors, EmptyInputSucceedsSilently) {
  Outcome o = RunScript("");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
}

}  // namespace
