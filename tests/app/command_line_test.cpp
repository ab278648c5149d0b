// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program makes of its arguments: its own two options, Qt's, and
// anything else.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = app::CommandLine::Action;

// Each row goes through ReadCommandLine once, and both the action and the exact error text must
// match. The rows also fix the reading order: an option that takes a value consumes the next
// argument even if it looks like an option, and a refused argument wins over a --help after it.
TEST(CommandLine, OwnOptionsQtsOptionsAndEverythingElse) {
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    // Rows that are accepted leave this out, and are thereby checked to report no error.
    const char* error = "";
  };
  const Case cases[] = {
      {{}, Action::Play},
      {{"--help"}, Action::Help},
      {{"-h"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"-v"}, Action::Version},
      {{"-platform", "offscreen", "--version"}, Action::Version},
      // Qt's, with their values: the game plays.
      {{"-platform", "xcb"}, Action::Play},
      {{"--platform", "wayland"}, Action::Play},
      {{"-display", ":1", "-geometry", "100x100+0+0", "-name", "hex"}, Action::Play},
      {{"-style=fusion", "-reverse", "-stylesheet", "look.qss"}, Action::Play},
      {{"-platform", "--help"}, Action::Play},  // the platform's name, however odd
      // Anything else is refused, with the argument named.
      {{"--bogus"}, Action::Refuse, "gravok: unknown option '--bogus'; see gravok --help"},
      {{"-platform=xcb"}, Action::Refuse, "gravok: unknown option '-platform=xcb'; see gravok --help"},
      {{"-fn", "fixed"}, Action::Refuse, "gravok: unknown option '-fn'; see gravok --help"},
      {{"scores.dat"}, Action::Refuse, "gravok: unexpected argument 'scores.dat'; see gravok --help"},
      {{"-"}, Action::Refuse, "gravok: unexpected argument '-'; see gravok --help"},
      {{"-display"}, Action::Refuse, "gravok: option '-display' needs a value; see gravok --help"},
      {{"--bogus", "--help"}, Action::Refuse, "gravok: unknown option '--bogus'; see gravok --help"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.arguments) line += std::string(a) + ' ';
    // All rows share the same two checks, so the trace is what tells which arguments failed.
    SCOPED_TRACE(line);
    // The list holds the arguments alone, without the program's name: the first row passes an
    // empty one.
    const app::CommandLine read = app::ReadCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(CommandLine, HelpHasAUsageLineAndTheOptionsVersionTheNumber) {
  const std::string help = app::HelpText();
  // Searching backwards from position 0 can match only at the very start, so 0 means the text
  // begins with the usage line.
  EXPECT_EQ(help.rfind("Usage: gravok [options]\n", 0), 0u);
  EXPECT_NE(help.find("-h, --help"), std::string::npos);
  EXPECT_NE(help.find("-v, --version"), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
  // The literals are joined by the compiler, so GRAVOK_VERSION has to be a quoted string.
  EXPECT_EQ(app::VersionText(), "gravok " GRAVOK_VERSION "\n");
}

}  // namespace
