// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QStandardPaths>
#include <cstdio>

namespace cup {
namespace {

bool ReadCount(const QCommandLineParser& parser, const QString& name, unsigned minimum, unsigned* out) {
  if (!parser.isSet(name)) return true;
  bool ok = false;
  const uint value = parser.value(name).toUInt(&ok);
  if (!ok || value < minimum) return false;
  *out = value;
  return true;
}

QString DefaultDataDir() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/vantorel-gravok-cup-server");
}

}  // namespace

std::optional<Options> ParseOptions(const QStringList& arguments, int* exitCode) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The Vantorel Gravok Cup's tournament server: receives the results players publish from the "
      "game, checks them and shows the standings."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption listen(QStringLiteral("listen"),
                                  QStringLiteral("Address and port to listen on; port 0 picks a free one."),
                                  QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8080"));
  const QCommandLineOption data(
      QStringLiteral("data-dir"),
      QStringLiteral("Folder of the cup's files (default: %1).").arg(DefaultDataDir()),
      QStringLiteral("folder"));
  const QCommandLineOption database(
      QStringLiteral("database"),
      QStringLiteral(
          "Database: sqlite:///path/file.sqlite, or postgresql://user@host:port/name with the password "
          "in PGPASSWORD or --password-file (default: cup.sqlite in the data folder)."),
      QStringLiteral("url"));
  const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                        QStringLiteral("File holding the database password."),
                                        QStringLiteral("file"));
  const QCommandLineOption logLevel(QStringLiteral("log-level"),
                                    QStringLiteral("Least level logged: debug, info, warning or error."),
                                    QStringLiteral("level"), QStringLiteral("info"));
  const QCommandLineOption threads(
      QStringLiteral("threads"),
      QStringLiteral("Worker threads, each with its own database connection (default 8)."),
      QStringLiteral("n"));
  const QCommandLineOption connections(QStringLiteral("max-connections"),
                                       QStringLiteral("Open connections at most (default 512)."),
                                       QStringLiteral("n"));
  const QCommandLineOption perClient(
      QStringLiteral("max-connections-per-client"),
      QStringLiteral("Open connections from one address at most; 0 for no limit (default 128)."),
      QStringLiteral("n"));
  const QCommandLineOption idle(QStringLiteral("idle-timeout"),
                                QStringLiteral("Seconds before a silent connection is closed (default 15)."),
                                QStringLiteral("seconds"));
  const QCommandLineOption request(
      QStringLiteral("request-timeout"),
      QStringLiteral("Seconds a connection has to send a whole request, from its opening or its last "
                     "answer (default 10)."),
      QStringLiteral("seconds"));
  const QCommandLineOption rate(
      QStringLiteral("rate-limit"),
      QStringLiteral("Joins and submissions per minute from one address, after a burst of 20; 0 for no limit "
                     "(default 30)."),
      QStringLiteral("n"));
  parser.addOptions(
      {listen, data, database, passwordFile, logLevel, threads, connections, perClient, idle, request, rate});

  const auto fail = [&](const QString& text) {
    std::fprintf(stderr, "gravok-cupd: %s\n", qPrintable(text));
    *exitCode = 2;
    return std::nullopt;
  };
  if (!parser.parse(arguments)) return fail(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    *exitCode = 0;
    return std::nullopt;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("gravok-cupd %s\n", qPrintable(QCoreApplication::applicationVersion()));
    *exitCode = 0;
    return std::nullopt;
  }
  if (!parser.positionalArguments().isEmpty())
    return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

  Options options;
  options.listen = parser.value(listen);
  options.dataDir = parser.isSet(data) ? parser.value(data) : DefaultDataDir();
  const QString url = parser.isSet(database)
                          ? parser.value(database)
                          : QStringLiteral("sqlite://") +
                                QDir(options.dataDir).absoluteFilePath(QStringLiteral("cup.sqlite"));
  QString error;
  const auto parsed = ParseDatabaseUrl(url, &error);
  if (!parsed) return fail(QStringLiteral("--database: ") + error);
  options.database = *parsed;
  options.passwordFile = parser.value(passwordFile);

  static const QMap<QString, QtMsgType> kLevels = {{QStringLiteral("debug"), QtDebugMsg},
                                                   {QStringLiteral("info"), QtInfoMsg},
                                                   {QStringLiteral("warning"), QtWarningMsg},
                                                   {QStringLiteral("error"), QtCriticalMsg}};
  if (!kLevels.contains(parser.value(logLevel)))
    return fail(QStringLiteral("--log-level must be debug, info, warning or error"));
  options.logLevel = kLevels.value(parser.value(logLevel));

  if (!ReadCount(parser, threads.names().first(), 1, &options.limits.threads) ||
      !ReadCount(parser, connections.names().first(), 1, &options.limits.connections) ||
      !ReadCount(parser, perClient.names().first(), 0, &options.limits.connectionsPerClient) ||
      !ReadCount(parser, idle.names().first(), 1, &options.limits.idleTimeoutSeconds) ||
      !ReadCount(parser, request.names().first(), 1, &options.limits.requestTimeoutSeconds))
    return fail(
        QStringLiteral("--threads, --max-connections, --max-connections-per-client, --idle-timeout and "
                       "--request-timeout take whole numbers"));
  unsigned perMinute = 30;
  if (!ReadCount(parser, rate.names().first(), 0, &perMinute))
    return fail(QStringLiteral("--rate-limit takes a whole number"));
  options.service.writesPerMinute = perMinute;
  return options;
}

}  // namespace cup
