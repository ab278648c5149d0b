// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Operator.h"

#include <pwd.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <limits>
#include <map>

#include "cup/Html.h"
#include "cup/Options.h"
#include "cup/PlayerName.h"
#include "cup/Storage.h"

namespace cup {
namespace {

struct Command {
  int operands;  // after the command's name
  const char* operandNames;
  const char* description;
  bool needsReason;
};

const std::map<QString, Command>& Commands() {
  static const std::map<QString, Command> commands = {
      {QStringLiteral("results"),
       {1, "PLAYER", "Lists a player's results, hidden ones too, with their ids.", false}},
      {QStringLiteral("hide-result"),
       {1, "ID", "Hides a result from the standings and the pages (the player's best is found again).",
        true}},
      {QStringLiteral("restore-result"), {1, "ID", "Shows a hidden result again.", true}},
      {QStringLiteral("hide-player"),
       {1, "PLAYER", "Hides a player, their page and all their results; new results of theirs are refused.",
        true}},
      {QStringLiteral("restore-player"), {1, "PLAYER", "Shows a hidden player again.", true}},
      {QStringLiteral("rename-player"), {2, "PLAYER NAME", "Gives a player another name.", true}},
      {QStringLiteral("audit"), {0, "", "Lists the operator's actions, newest first.", false}},
  };
  return commands;
}

// Who runs the command, for the audit: the user behind sudo, else the
// login of the process.
QString OperatorName() {
  const QString viaSudo = qEnvironmentVariable("SUDO_USER");
  if (!viaSudo.isEmpty()) return viaSudo;
  if (const passwd* user = getpwuid(geteuid())) return QString::fromLocal8Bit(user->pw_name);
  return QStringLiteral("uid %1").arg(geteuid());
}

QString Utc(std::int64_t unixMs) {
  return QDateTime::fromMSecsSinceEpoch(unixMs, QTimeZone::utc())
      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

void Print(std::FILE* to, const QString& line) { std::fprintf(to, "%s\n", line.toUtf8().constData()); }

const char* Said(ModerationOutcome outcome) {
  switch (outcome) {
    case ModerationOutcome::Done: return nullptr;
    case ModerationOutcome::NotFound: return "there is no such one";
    case ModerationOutcome::Unchanged: return "it is so already";
    case ModerationOutcome::NameTaken: return "another player has that name";
  }
  return "refused";
}

}  // namespace

bool IsOperatorCommand(const QString& word) { return Commands().count(word) != 0; }

int RunOperatorCommand(const QStringList& arguments, std::FILE* out, std::FILE* err) {
  const QString name = arguments.value(1);
  const Command& command = Commands().at(name);
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(command.description));
  parser.addHelpOption();
  const QCommandLineOption database(
      QStringLiteral("database"),
      QStringLiteral("The cup's database (default: cup.sqlite in the data folder)."), QStringLiteral("url"));
  const QCommandLineOption data(QStringLiteral("data-dir"),
                                QStringLiteral("The cup's data folder (default: %1).").arg(DefaultDataDir()),
                                QStringLiteral("folder"));
  const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                        QStringLiteral("File holding the database password."),
                                        QStringLiteral("file"));
  const QCommandLineOption reason(QStringLiteral("reason"), QStringLiteral("Why: kept in the audit table."),
                                  QStringLiteral("text"));
  const QCommandLineOption last(QStringLiteral("last"),
                                QStringLiteral("How many actions to list (default 50)."), QStringLiteral("n"),
                                QStringLiteral("50"));
  parser.addOptions({database, data, passwordFile});
  if (command.needsReason) parser.addOption(reason);
  if (name == QLatin1String("audit")) parser.addOption(last);
  parser.addPositionalArgument(name, QStringLiteral("The command."));
  const auto usage = [&](const QString& problem) {
    Print(err, QStringLiteral("gravok-cupd %1: %2").arg(name, problem));
    return 2;
  };
  if (!parser.parse(arguments)) return usage(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    Print(out, parser.helpText());
    return 0;
  }
  const QStringList operands = parser.positionalArguments().mid(1);
  if (operands.size() != command.operands)
    return usage(QStringLiteral("takes %1").arg(QString::fromLatin1(command.operandNames)));
  if (command.needsReason && parser.value(reason).trimmed().isEmpty())
    return usage(QStringLiteral("needs --reason: the audit keeps why"));
  bool numberOk = operands.isEmpty();
  const qint64 target = operands.isEmpty() ? 0 : operands[0].toLongLong(&numberOk);
  if (!operands.isEmpty() && (!numberOk || target < 1 || target > std::numeric_limits<std::int32_t>::max()))
    return usage(QStringLiteral("%1 must be a number").arg(operands.value(0)));

  QString problem;
  const QString dataDir = parser.isSet(data) ? parser.value(data) : DefaultDataDir();
  const auto url =
      ParseDatabaseUrl(parser.isSet(database) ? parser.value(database) : DefaultDatabase(dataDir), &problem);
  if (!url) return usage(QStringLiteral("--database: ") + problem);
  try {
    // A missing SQLite file would be made into an empty cup.
    if (url->kind == DatabaseKind::Sqlite && url->path != QLatin1String(":memory:") &&
        !QFile::exists(url->path))
      throw StorageError("there is no cup at " + url->Display().toStdString());
    auto storage = Storage::Open(*url, ReadPassword(parser.value(passwordFile)));
    const AuditNote note{OperatorName(), parser.value(reason).trimmed(), QDateTime::currentMSecsSinceEpoch()};
    const auto player = static_cast<std::int32_t>(target);
    ModerationOutcome outcome = ModerationOutcome::Done;
    if (name == QLatin1String("results")) {
      const auto found = storage->FindPlayer(player);
      if (!found) throw StorageError("there is no player " + std::to_string(player));
      Print(out, QStringLiteral("player %1 %2, joined %3%4")
                     .arg(QString::number(found->number), found->name, Utc(found->joinedUnixMs),
                          found->hidden ? QStringLiteral(", hidden") : QString()));
      for (const StoredResult& r : storage->AllResultsOf(player)) {
        Print(out, QStringLiteral("result %1: %2, score %3, played %4, received %5%6")
                       .arg(QString::number(r.id), GameTypeName(r.gameType), QString::number(r.score),
                            PlayedText(r.playedSeconds), Utc(r.receivedUnixMs),
                            r.hidden ? QStringLiteral(", hidden") : QString()));
      }
      return 0;
    }
    if (name == QLatin1String("audit")) {
      for (const AuditEntry& e : storage->Audit(parser.value(last).toInt())) {
        const QString what =
            e.result ? QStringLiteral("result %1").arg(e.result) : QStringLiteral("player %1").arg(e.player);
        Print(out,
              QStringLiteral("%1 %2 %3 by %4 (%5); reason: %6")
                  .arg(Utc(e.note.atUnixMs), e.action, what, e.note.operatorName, e.details, e.note.reason));
      }
      return 0;
    }
    if (name == QLatin1String("hide-result"))
      outcome = storage->HideResult(target, note);
    else if (name == QLatin1String("restore-result"))
      outcome = storage->RestoreResult(target, note);
    else if (name == QLatin1String("hide-player"))
      outcome = storage->HidePlayer(player, note);
    else if (name == QLatin1String("restore-player"))
      outcome = storage->RestorePlayer(player, note);
    else if (name == QLatin1String("rename-player")) {
      const PlayerName checked = CheckPlayerName(operands[1]);
      if (!checked.problem.isEmpty()) throw StorageError(checked.problem.toStdString());
      outcome = storage->RenamePlayer(player, checked.name, checked.key, note);
    }
    if (const char* refusal = Said(outcome)) {
      Print(err,
            QStringLiteral("gravok-cupd %1 %2: %3").arg(name, operands[0], QString::fromLatin1(refusal)));
      return 1;
    }
    Print(out, QStringLiteral("%1 %2: done, kept in the audit").arg(name, operands.join(QLatin1Char(' '))));
    return 0;
  } catch (const std::exception& e) {
    Print(err, QStringLiteral("gravok-cupd %1: %2").arg(name, QString::fromUtf8(e.what())));
    return 1;
  }
}

}  // namespace cup
