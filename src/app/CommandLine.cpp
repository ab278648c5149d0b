// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace app {
namespace {

enum class Value {
  None,          // a switch
  Next,          // the next argument is its value
  NextOrEquals,  // ... or it follows an equals sign: -style=fusion
};

struct QtOption {
  std::string_view name;
  Value value;
};

// The options Qt 6 takes out of the command line for itself, each written
// with one dash or two: those of every application, of widget applications,
// and of the X11 back end (which other back ends leave unread).
constexpr std::array<QtOption, 21> kQtOptions = {{
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"reverse", Value::None},
    {"testability", Value::None},
    {"qmljsdebugger", Value::NextOrEquals},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"widgetcount", Value::None},
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
}};

CommandLine Refuse(std::string error) { return {CommandLine::Action::Refuse, std::move(error)}; }

// Built step by step: GCC 12 takes "'" + std::string(text) + "'" for an
// overlapping copy (a false -Wrestrict in release builds).
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

}  // namespace

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
  constexpr std::string_view kSeeHelp = "; see gravok --help";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") return {CommandLine::Action::Help, {}};
    if (argument == "-v" || argument == "--version") return {CommandLine::Action::Version, {}};
    if (argument.size() < 2 || argument[0] != '-')
      return Refuse("gravok: unexpected argument " + Quoted(argument) + std::string(kSeeHelp));

    std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool hasEquals = equals != std::string_view::npos;
    if (hasEquals) name = name.substr(0, equals);
    const auto* option =
        std::find_if(kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& o) { return o.name == name; });
    if (option == kQtOptions.end() || (hasEquals && option->value != Value::NextOrEquals))
      return Refuse("gravok: unknown option " + Quoted(argument) + std::string(kSeeHelp));
    if (option->value == Value::None || hasEquals) continue;
    if (++i == arguments.size())
      return Refuse("gravok: option " + Quoted(argument) + " needs a value" + std::string(kSeeHelp));
  }
  return {};
}

std::string HelpText() {
  return "Usage: gravok [options]\n"
         "Vantorel Gravok Cup, a falling-block puzzle on hexagonal and square grids.\n"
         "\n"
         "Options:\n"
         "  -h, --help     Show this help and exit.\n"
         "  -v, --version  Show the version and exit.\n"
         "\n"
         "Qt's own options, such as -platform NAME, -display HOST:SCREEN or -style NAME,\n"
         "are passed on to Qt. The keys and files are described in gravok(6).\n";
}

std::string VersionText() { return "gravok " GRAVOK_VERSION "\n"; }

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0),
                                               static_cast<std::size_t>(std::max(argc - 1, 0)));
  const CommandLine line = ReadCommandLine(arguments);
  switch (line.action) {
    case CommandLine::Action::Play: return std::nullopt;
    case CommandLine::Action::Help: std::fputs(HelpText().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse: std::fprintf(stderr, "%s\n", line.error.c_str()); return 2;
  }
  return std::nullopt;
}

}  // namespace app
