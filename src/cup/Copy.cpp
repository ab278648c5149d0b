// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Copy.h"

#include <QCommandLineParser>
#include <QFile>
#include <cstdio>

#include "cup/Storage.h"

namespace cup {

// Copies a cup by exporting the whole source into memory, importing that into the target and then
// comparing the player and result counts that both databases report. RunCopyCommand wraps this for
// the command line: it parses the two addresses, takes the password from the environment and turns
// the outcome into an exit code. That code is 0 for a finished copy or a help request, 1 for a
// StorageError and 2 for wrong usage.
CopyCounts CopyCup(const DatabaseUrl& from, const DatabaseUrl& to, const QString& password) {
  // Opening a missing SQLite file would create an empty cup and copy nothing.
  if (from.kind == DatabaseKind::Sqlite && from.path != QLatin1String(":memory:") &&
      !QFile::exists(from.path))
    throw StorageError("there is no cup at " + from.Display().toStdString());
  auto source = Storage::Open(from, password);
  auto target = Storage::Open(to, password);
  const CupContents contents = source->Export();
  target->Import(contents);
  // Asked of the databases themselves rather than counted in contents, so rows that Import did not
  // store show up as a difference.
  const CopyCounts copied{target->PlayerCount(), target->ResultCount()};
  const CopyCounts expected{source->PlayerCount(), source->ResultCount()};
  if (copied.players != expected.players || copied.results != expected.results) {
    throw StorageError("the copy holds " + std::to_string(copied.players) + " players and " +
                       std::to_string(copied.results) + " results, the source " +
                       std::to_string(expected.players) + " and " + std::to_string(expected.results));
  }
  return copied;
}

int RunCopyCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Copies a whole cup to another, empty database, e.g. from SQLite to PostgreSQL. The password "
      "of a PostgreSQL database comes from PGPASSWORD."));
  parser.addHelpOption();
  const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("The cup's database now."),
                                QStringLiteral("url"));
  const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("The empty database to copy it to."),
                              QStringLiteral("url"));
  parser.addOptions({from, to});
  // Only feeds the help text; the parser does not check that the word is there.
  parser.addPositionalArgument(QStringLiteral("copy"), QStringLiteral("The command."));
  // parse() returns on a bad option, where process() would print and exit by itself, so errors and
  // help are handled by hand below.
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "gravok-cupd copy: %s\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  QString error;
  const auto source = ParseDatabaseUrl(parser.value(from), &error);
  // The target is parsed only after a good source, so error still holds the reason of the first
  // failure. An option left out has an empty value and fails as well.
  const auto target = source ? ParseDatabaseUrl(parser.value(to), &error) : std::nullopt;
  if (!source || !target) {
    std::fprintf(stderr, "gravok-cupd copy: --from and --to need database addresses: %s\n",
                 qPrintable(error));
    return 2;
  }
  try {
    // The same password goes to both databases.
    const CopyCounts counts = CopyCup(*source, *target, qEnvironmentVariable("PGPASSWORD"));
    std::printf("copied %lld players and %lld results from %s to %s\n",
                static_cast<long long>(counts.players), static_cast<long long>(counts.results),
                qPrintable(source->Display()), qPrintable(target->Display()));
    return 0;
  } catch (const StorageError& e) {
    std::fprintf(stderr, "gravok-cupd copy: %s\n", e.what());
    return 1;
  }
}

}  // namespace cup
