// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <variant>

#include "cup/Operator.h"
#include "cup/ServerFiles.h"

namespace cup {
namespace {

// The server's options, declared once for the parser and for reading them.
struct ServerOptions {
  // A default value given here, as for listen and log-level, comes back from value() while isSet()
  // stays false. Options declared without one are tested with isSet() when they are read, or come
  // back empty.
  QCommandLineOption listen{QStringLiteral("listen"),
                            QStringLiteral("Address and port to listen on; port 0 picks a free one."),
                            QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8080")};
  // The folder is worked out while this member is built, so the help text shows the real path on
  // this machine. Read calls DefaultDataDir() again when the option is absent.
  QCommandLineOption data{QStringLiteral("data-dir"),
                          QStringLiteral("Folder of the cup's files (default: %1).").arg(DefaultDataDir()),
                          QStringLiteral("folder")};
  // No default value can stand here, because it depends on --data-dir; Read makes it once that
  // folder is known.
  QCommandLineOption database{
      QStringLiteral("database"),
      QStringLiteral("Database: sqlite:///path/file.sqlite, or postgresql://user@host:port/name with the "
                     "password in PGPASSWORD or --password-file (default: cup.sqlite in the data folder)."),
      QStringLiteral("url")};
  QCommandLineOption passwordFile{QStringLiteral("password-file"),
                                  QStringLiteral("File holding the database password."),
                                  QStringLiteral("file")};
  QCommandLineOption logLevel{QStringLiteral("log-level"),
                              QStringLiteral("Least level logged: debug, info, warning or error."),
                              QStringLiteral("level"), QStringLiteral("info")};
  // The default named in this text is for the reader only. When the option is absent the limit
  // keeps the value ServerLimits starts with, so a new default has to be changed in both places;
  // the same holds for the four options that follow.
  QCommandLineOption threads{
      QStringLiteral("threads"),
      QStringLiteral("Worker threads, each with its own database connection (default 8)."),
      QStringLiteral("n")};
  QCommandLineOption connections{QStringLiteral("max-connections"),
                                 QStringLiteral("Open connections at most (default 512)."),
                                 QStringLiteral("n")};
  QCommandLineOption perClient{
      QStringLiteral("max-connections-per-client"),
      QStringLiteral("Open connections from one address at most; 0 for no limit (default 128)."),
      QStringLiteral("n")};
  QCommandLineOption idle{QStringLiteral("idle-timeout"),
                          QStringLiteral("Seconds before a silent connection is closed (default 15)."),
                          QStringLiteral("seconds")};
  QCommandLineOption request{
      QStringLiteral("request-timeout"),
      QStringLiteral("Seconds a connection has to send a whole request, from its opening or its last "
                     "answer (default 10)."),
      QStringLiteral("seconds")};
  // The 30 named here is repeated as the starting value in ReadLimits, and the two must agree.
  QCommandLineOption rate{
      QStringLiteral("rate-limit"),
      QStringLiteral("Joins and submissions per minute from one address, after a burst of 20; 0 for no limit "
                     "(default 30)."),
      QStringLiteral("n")};

  // The parser takes copies of the options. Later lookups go by option name, so the same
  // ServerOptions object serves to read the values after parsing.
  void AddTo(QCommandLineParser& parser) const {
    parser.addOptions({listen, data, database, passwordFile, logLevel, threads, connections, perClient, idle,
                       request, rate});
  }
};

// Why the command line is refused, as the operator reads it.
using Problem = QString;

// Returns false only for a value that was given and is unusable. An absent option counts as
// success and leaves *out alone, which is how the defaults already stored there survive.
bool ReadCount(const QCommandLineParser& parser, const QCommandLineOption& option, unsigned minimum,
               unsigned* out) {
  if (!parser.isSet(option)) return true;
  bool ok = false;
  // toUInt clears ok for text that is not wholly a number, for negative numbers and for those too
  // large: "12x" and "-1" both end in a refusal.
  const uint value = parser.value(option).toUInt(&ok);
  if (!ok || value < minimum) return false;
  *out = value;
  return true;
}

// Fills the limits in place and stops at the first bad one. Some fields may be written by then,
// which does no harm since Read drops the whole Options on a problem.
std::optional<Problem> ReadLimits(const QCommandLineParser& parser, const ServerOptions& o,
                                  Options& options) {
  ServerLimits& limits = options.limits;
  if (!ReadCount(parser, o.threads, 1, &limits.threads) ||
      !ReadCount(parser, o.connections, 1, &limits.connections) ||
      !ReadCount(parser, o.perClient, 0, &limits.connectionsPerClient) ||
      !ReadCount(parser, o.idle, 1, &limits.idleTimeoutSeconds) ||
      !ReadCount(parser, o.request, 1, &limits.requestTimeoutSeconds))
    return QStringLiteral(
        "--threads, --max-connections, --max-connections-per-client, --idle-timeout and --request-timeout "
        "take whole numbers");
  // ReadCount leaves this 30 standing when --rate-limit is absent. A minimum of 0 lets the
  // operator type 0, the documented way to ask for no limit.
  unsigned perMinute = 30;
  if (!ReadCount(parser, o.rate, 0, &perMinute)) return QStringLiteral("--rate-limit takes a whole number");
  options.service.writesPerMinute = perMinute;
  return std::nullopt;
}

// Holds either complete options or the first problem met, so one run reports one mistake.
std::variant<Options, Problem> Read(const QCommandLineParser& parser, const ServerOptions& o) {
  if (!parser.positionalArguments().isEmpty())
    return QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
  Options options;
  options.listen = parser.value(o.listen);
  // Must be settled before the database, whose default is derived from this folder.
  options.dataDir = parser.isSet(o.data) ? parser.value(o.data) : DefaultDataDir();
  QString error;
  const auto parsed = ParseDatabaseUrl(
      parser.isSet(o.database) ? parser.value(o.database) : DefaultDatabase(options.dataDir), &error);
  if (!parsed) return QStringLiteral("--database: ") + error;
  options.database = *parsed;
  // Empty when the option was not given.
  options.passwordFile = parser.value(o.passwordFile);

  static const QMap<QString, QtMsgType> kLevels = {{QStringLiteral("debug"), QtDebugMsg},
                                                   {QStringLiteral("info"), QtInfoMsg},
                                                   {QStringLiteral("warning"), QtWarningMsg},
                                                   {QStringLiteral("error"), QtCriticalMsg}};
  // The match is exact, so "Info" is refused. Without this test, value() below would return a
  // default QtMsgType for an unknown word, which is QtDebugMsg.
  if (!kLevels.contains(parser.value(o.logLevel)))
    return QStringLiteral("--log-level must be debug, info, warning or error");
  options.logLevel = kLevels.value(parser.value(o.logLevel));
  if (auto problem = ReadLimits(parser, o, options)) return *problem;
  return options;
}

// The options, then the commands that run beside the server.
QString HelpText(const QCommandLineParser& parser) {
  return parser.helpText() +
         QStringLiteral(
             "\nCommands (each takes --help):\n"
             "  copy --from URL --to URL    Copies a whole cup into an empty database.\n") +
         OperatorCommandsHelp();
}

}  // namespace

// exitCode is written only when nothing is returned: 0 after help or version, 2 after an error. On
// success it keeps what the caller put there.
std::optional<Options> ParseOptions(const QStringList& arguments, int* exitCode) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The Vantorel Gravok Cup's tournament server: receives the results players publish from the "
      "game, checks them and shows the standings."));
  parser.addHelpOption();
  parser.addVersionOption();
  const ServerOptions options;
  options.AddTo(parser);

  const auto fail = [&](const QString& text) {
    // The text is an argument and not the format, so a percent sign the operator typed is printed
    // as it is.
    std::fprintf(stderr, "gravok-cupd: %s\n", qPrintable(text));
    *exitCode = 2;
    return std::nullopt;
  };
  // parse() only reports failure, whereas process() would print and exit by itself. An unknown
  // option is refused here, even beside --help.
  if (!parser.parse(arguments)) return fail(parser.errorText());
  // Asked before Read judges any value, so "--help --threads x" still prints the help and gives 0.
  // Help also wins over --version.
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(HelpText(parser)), stdout);
    *exitCode = 0;
    return std::nullopt;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("gravok-cupd %s\n", qPrintable(QCoreApplication::applicationVersion()));
    *exitCode = 0;
    return std::nullopt;
  }
  // Not const, so that the options can be moved out at the end; problem points into this variant
  // and is used while it lives.
  auto read = Read(parser, options);
  if (const auto* problem = std::get_if<Problem>(&read)) return fail(*problem);
  return std::get<Options>(std::move(read));
}

}  // namespace cup
