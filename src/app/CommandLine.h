// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>

namespace app {

// What the command line asks of the program. The game has no options of its
// own but --help and --version; the options Qt takes for itself (-platform,
// -display, -style and the others) are left for Qt, with their values.
struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string error;  // Refuse: the line to tell the player, without a newline
};

// Reads the arguments that follow the program's name.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

// The usage line and the options, for --help.
std::string HelpText();
// The program's name and version, for --version.
std::string VersionText();

// Answers --help and --version on standard output, or refuses the command
// line on standard error, and gives the exit status (0, or 2 for a refusal);
// nothing when the game is to be played. Needs no display, so it runs before
// anything else.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace app
