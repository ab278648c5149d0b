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
#include <optional>

#include "cup/Html.h"
#include "cup/PlayerName.h"
#include "cup/ServerFiles.h"
#include "cup/Storage.h"

namespace cup {
namespace {

// Turns a command line into one listing or one change of the cup's database. ReadOrder checks the
// words against the command table and gives an Order, or prints help or a usage error and gives
// nothing. RunOperatorCommand then opens the storage, and either lists or lets Act call the
// storage method that fits. The outcome becomes a printed line and an exit code. The same table
// also supplies the help text and the test for known commands.
struct Command {
  int operands;  // after the command's name
  // Separated by single spaces and as many as operands says: "PLAYER NAME" goes with 2.
  // AddOperands splits them, and the usage error prints them as they are.
  const char* operandNames;
  const char* description;
  // Decides both that --reason exists for the command and that it may not be blank.
  bool needsReason;
};

// Built at the first call and sorted by name, so the help starts with audit and hide-player
// whatever the order here.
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
  QString viaSudo = qEnvironmentVariable("SUDO_USER");
  if (!viaSudo.isEmpty()) return viaSudo;
  // getpwuid gives null for a user id without an account entry; the audit then gets the bare
  // number, such as "uid 1001".
  if (const passwd* user = getpwuid(geteuid())) return QString::fromLocal8Bit(user->pw_name);
  return QStringLiteral("uid %1").arg(geteuid());
}

QString Utc(std::int64_t unixMs) {
  return QDateTime::fromMSecsSinceEpoch(unixMs, QTimeZone::utc())
      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

// The text goes in as an argument, not as the format, so a percent sign in a name or reason prints
// as itself.
void Print(std::FILE* to, const QString& line) { std::fprintf(to, "%s\n", line.toUtf8().constData()); }

// Null means the change was made; RunOperatorCommand takes any text as a refusal.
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

QString OperatorCommandsHelp() {
  QString text;
  for (const auto& [name, command] : Commands()) {
    // Trimming drops the space left after a command without operands, such as audit.
    const QString usage = (name + QLatin1Char(' ') + QLatin1String(command.operandNames)).trimmed();
    // A width of -26 pads on the right so the descriptions line up. The longest usage,
    // "rename-player PLAYER NAME", has 25 characters; one over 26 would not be cut but would push
    // its description out of line.
    text += QStringLiteral("  %1  %2\n").arg(usage, -26).arg(QLatin1String(command.description));
  }
  return text;
}

bool IsOperatorCommand(const QString& word) { return Commands().contains(word); }

namespace {

// A command line read and checked.
struct Order {
  QString name;
  QStringList operands;
  // Stays 0 for a command without operands.
  std::int64_t target = 0;  // the first operand as a number
  AuditNote note;
  DatabaseUrl url;
  QString passwordFile;
  int last = 50;
};

// The operands' names and meanings, for the command's help.
void AddOperands(QCommandLineParser& parser, const Command& command) {
  // Skipping empty parts matters for audit, whose empty string would otherwise give one nameless
  // operand.
  for (const QString& operand :
       QString::fromLatin1(command.operandNames).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    parser.addPositionalArgument(
        operand, operand == QLatin1String("ID") ? QStringLiteral("A result's id, as results lists them.")
                 : operand == QLatin1String("PLAYER") ? QStringLiteral("A player's number.")
                                                      : QStringLiteral("The player's new name."));
}

// A result's id or a player's number: a positive 32-bit number.
std::optional<std::int64_t> Target(const QString& operand) {
  bool ok = false;
  const qint64 value = operand.toLongLong(&ok);
  // The upper bound lets callers narrow the value to 32 bits without loss. "12" gives 12, while
  // "0", "-4", "2147483648" and "abc" give nothing.
  if (!ok || value < 1 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return value;
}

// Nothing after printing help or a usage error (exitCode says which).
std::optional<Order> ReadOrder(const QStringList& arguments, std::FILE* out, std::FILE* err, int* exitCode) {
  Order order;
  order.name = arguments.value(1);
  // The word must already have passed IsOperatorCommand: at() throws on an unknown name, and this
  // runs before RunOperatorCommand's try block.
  const Command& command = Commands().at(order.name);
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
  // Options are added only where they apply, so the parser itself rejects --reason on a command
  // that keeps none.
  if (command.needsReason) parser.addOption(reason);
  if (order.name == QLatin1String("audit")) parser.addOption(last);
  parser.addPositionalArgument(order.name, QStringLiteral("The command."));
  AddOperands(parser, command);
  // Ends the reading: each bad command line returns through here, which sets exit code 2.
  const auto usage = [&](const QString& problem) {
    Print(err, QStringLiteral("gravok-cupd %1: %2").arg(order.name, problem));
    *exitCode = 2;
    return std::nullopt;
  };
  // parse() only reports an error, where process() would print it and end the program itself, past
  // the out and err streams and the exit code.
  if (!parser.parse(arguments)) return usage(parser.errorText());
  // Looked at before the operands are counted, so "hide-result --help" works without an id.
  if (parser.isSet(QStringLiteral("help"))) {
    Print(out, parser.helpText());
    *exitCode = 0;
    return std::nullopt;
  }
  // The first positional argument is the command's own name, so "rename-player 3 Anna" leaves "3"
  // and "Anna".
  order.operands = parser.positionalArguments().mid(1);
  if (order.operands.size() != command.operands)
    return usage(QStringLiteral("takes %1").arg(QString::fromLatin1(command.operandNames)));
  if (command.needsReason && parser.value(reason).trimmed().isEmpty())
    return usage(QStringLiteral("needs --reason: the audit keeps why"));
  // Only the first operand is a number; the new name of a rename is checked later, in Act.
  if (!order.operands.isEmpty()) {
    const auto target = Target(order.operands[0]);
    if (!target) return usage(QStringLiteral("%1 must be a number").arg(order.operands[0]));
    order.target = *target;
  }
  QString problem;
  // The folder matters only when --database is not given, as it then supplies the default
  // database.
  const QString dataDir = parser.isSet(data) ? parser.value(data) : DefaultDataDir();
  const auto url =
      ParseDatabaseUrl(parser.isSet(database) ? parser.value(database) : DefaultDatabase(dataDir), &problem);
  if (!url) return usage(QStringLiteral("--database: ") + problem);
  order.url = *url;
  order.passwordFile = parser.value(passwordFile);
  // Only the options the command has may be read.
  const QString why = command.needsReason ? parser.value(reason).trimmed() : QString();
  // The time is taken once here, and the storage uses it both for hidden_at and for the audit
  // entry.
  order.note = {OperatorName(), why, QDateTime::currentMSecsSinceEpoch()};
  if (order.name == QLatin1String("audit")) order.last = parser.value(last).toInt();
  return order;
}

void ListResults(Storage& storage, std::int32_t player, std::FILE* out) {
  const auto found = storage.FindPlayer(player);
  // Keeps a mistyped number from looking like a player without results.
  if (!found) throw StorageError("there is no player " + std::to_string(player));
  // All values go into one arg() call, which replaces the markers in a single pass. With chained
  // calls, a "%3" inside a player's name would be taken for a marker.
  Print(out, QStringLiteral("player %1 %2, joined %3%4")
                 .arg(QString::number(found->number), found->name, Utc(found->joinedUnixMs),
                      found->hidden ? QStringLiteral(", hidden") : QString()));
  for (const StoredResult& r : storage.AllResultsOf(player)) {
    Print(out, QStringLiteral("result %1: %2, score %3, played %4, received %5%6")
                   .arg(QString::number(r.id), GameTypeName(r.gameType), QString::number(r.score),
                        PlayedText(r.playedSeconds), Utc(r.receivedUnixMs),
                        r.hidden ? QStringLiteral(", hidden") : QString()));
  }
}

void ListAudit(Storage& storage, int last, std::FILE* out) {
  // An entry with a result is shown by that id: hiding result 12 of player 3 prints "hide result
  // 12", and the player appears in the details. A result of 0 means the action was on the player.
  for (const AuditEntry& e : storage.Audit(last)) {
    // "hide result 12", "rename player 3"
    const QString what = QString::number(e.result ? e.result : e.player);
    Print(out, QStringLiteral("%1 %2 %3 by %4 (%5); reason: %6")
                   .arg(Utc(e.note.atUnixMs), e.action, what, e.note.operatorName, e.details, e.note.reason));
  }
}

// Expects a changing command only; results and audit are dealt with before. What matches no test
// is taken as a rename, so a new command needs its own test above that point.
ModerationOutcome Act(Storage& storage, const Order& order) {
  const auto player = static_cast<std::int32_t>(order.target);
  if (order.name == QLatin1String("hide-result")) return storage.HideResult(order.target, order.note);
  if (order.name == QLatin1String("restore-result")) return storage.RestoreResult(order.target, order.note);
  if (order.name == QLatin1String("hide-player")) return storage.HidePlayer(player, order.note);
  if (order.name == QLatin1String("restore-player")) return storage.RestorePlayer(player, order.note);
  // Name and key come from the same check and must be passed on together, since the storage finds
  // a taken name by its key. A name refused here is reported as a failure, not as a usage error.
  const PlayerName checked = CheckPlayerName(order.operands[1]);
  if (!checked.problem.isEmpty()) throw StorageError(checked.problem.toStdString());
  return storage.RenamePlayer(player, checked.name, checked.key, order.note);
}

}  // namespace

int RunOperatorCommand(const QStringList& arguments, std::FILE* out, std::FILE* err) {
  int exitCode = 0;
  const auto order = ReadOrder(arguments, out, err, &exitCode);
  // The code is 0 after help and 2 after a usage error; the database has not been touched.
  if (!order) return exitCode;
  try {
    // A missing SQLite file would be made into an empty cup.
    if (order->url.kind == DatabaseKind::Sqlite && order->url.path != QLatin1String(":memory:") &&
        !QFile::exists(order->url.path))
      throw StorageError("there is no cup at " + order->url.Display().toStdString());
    auto storage = Storage::Open(order->url, ReadPassword(order->passwordFile));
    if (order->name == QLatin1String("results")) {
      ListResults(*storage, static_cast<std::int32_t>(order->target), out);
      return 0;
    }
    if (order->name == QLatin1String("audit")) {
      ListAudit(*storage, order->last, out);
      return 0;
    }
    if (const char* refusal = Said(Act(*storage, *order))) {
      // The first operand exists, since every command that gets this far takes at least one.
      Print(err, QStringLiteral("gravok-cupd %1 %2: %3")
                     .arg(order->name, order->operands[0], QLatin1String(refusal)));
      return 1;
    }
    Print(out, QStringLiteral("%1 %2: done, kept in the audit")
                   .arg(order->name, order->operands.join(QLatin1Char(' '))));
    return 0;
  } catch (const std::exception& e) {
    // Read as UTF-8 because toStdString(), used for the messages thrown above, writes UTF-8; names
    // with accents come through whole.
    Print(err, QStringLiteral("gravok-cupd %1: %2").arg(order->name, QString::fromUtf8(e.what())));
    return 1;
  }
}

}  // namespace cup
