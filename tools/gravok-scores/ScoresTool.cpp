// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoresTool.h"

#include "files/Paths.h"
#include "scores/Crc32.h"
#include "scores/ScoreBook.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreRecord.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

namespace scorestool {
namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;  // not read to the end (list), not saved (add)
// Returned before the score file is opened, so a caller that sees 2 knows the file was not
// touched.
constexpr int kBadArguments = 2;

const char kUsage[] =
    "usage: gravok-scores list FILE\n"
    "       gravok-scores add FILE GAME SCORE tournament|training NAME [INFO]\n"
    "       gravok-scores crc32 HEX\n";

int Bad(QTextStream& err, const QString& what) {
  err << "gravok-scores: " << what << Qt::endl;
  return kBadArguments;
}

// The pattern runs first because toInt on its own also accepts blanks around the digits. toInt
// then catches what the pattern cannot: "+7" gives 7, while "2147483648" is all digits but does
// not fit an int and gives nullopt.
std::optional<int> Integer(const QString& text) {
  static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
  if (!decimal.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The score book's words go to standard error; nobody is there to be asked
// whether to try again.
class ErrorStream final : public scores::ScoreBook::Player {
 public:
  explicit ErrorStream(QTextStream& err) : err_(err) {}
  void Tell(const QString& message) override { err_ << "gravok-scores: " << message << Qt::endl; }
  bool AskTryAgain(const QString&) override { return false; }

 private:
  // Held by reference, so the stream must outlive this object and the book that speaks through it.
  QTextStream& err_;
};

// One record is one line: a tab or line break typed into a name must not
// split it.
QString Field(QString text) {
  // Works on its own copy and swaps one character for one, so the length stays the same: "A", tab,
  // "B" comes out as "A B". List separates its columns with tabs and relies on this.
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
  return text;
}

int List(const QStringList& args, QTextStream& out, QTextStream& err) {
  if (args.size() != 2) return Bad(err, QStringLiteral("list takes one file"));
  scores::ScoreLists lists;
  // The status is only looked at after the loop, so records that were read before a failure are
  // still printed.
  const scores::LoadStatus loaded = scores::LoadFromFile(args[1], lists);
  for (const scores::ScoreList& list : lists) {
    for (const QByteArray& bytes : list) {
      const scores::ScoreRecord r(bytes);
      // A date that cannot be converted is shown as "-", which keeps the number of columns the
      // same on each line.
      const auto when = scores::DaysToDateTime(r.GetDate());
      out << int(r.GetGameType()) << '\t' << int(r.GetScoreType()) << '\t' << int(r.GetScore()) << '\t'
          << (when ? when->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("-")) << '\t'
          << Field(r.GetName()) << '\t' << Field(r.GetInfo()) << '\n';
    }
  }
  // The records end in plain line breaks, which do not flush. Flushing here puts them ahead of the
  // error message when both streams go to the same terminal.
  out.flush();
  // Failed is the one status that counts as an error. With any other, an empty list prints nothing
  // and still exits with 0.
  if (loaded != scores::LoadStatus::Failed) return kOk;
  err << "gravok-scores: cannot read " << args[1] << " to its end (see " << files::ErrorLogPath() << ")"
      << Qt::endl;
  return kFailed;
}

int Add(const QStringList& args, QTextStream& err) {
  // The count includes the word "add" itself: 6 without INFO, 7 with it.
  if (args.size() < 6 || args.size() > 7)
    return Bad(err, QStringLiteral("add takes FILE GAME SCORE tournament|training NAME [INFO]"));
  const auto game = Integer(args[2]);
  if (!game || *game < 0 || *game > 3)
    return Bad(err, QStringLiteral("game type must be 0, 1, 2 or 3: ") + args[2]);
  const auto score = Integer(args[3]);
  if (!score) return Bad(err, QStringLiteral("score must be a whole number: ") + args[3]);
  if (args[4] != QLatin1String("tournament") && args[4] != QLatin1String("training"))
    return Bad(err, QStringLiteral("expected tournament or training: ") + args[4]);

  ErrorStream messages(err);
  scores::ScoreBook book(args[1], messages);
  // INFO is fetched with value(6), which gives an empty string when the argument is absent, where
  // an index would be out of range.
  const auto status = book.Add({.GameType = *game,
                                .Score = *score,
                                .Tournament = args[4] == QLatin1String("tournament"),
                                .Info = args.value(6),
                                .Name = args[5]});
  // An empty optional is treated like Error. Unchanged counts as success, since there was nothing
  // to write.
  switch (status.value_or(scores::SaveStatus::Error)) {
    case scores::SaveStatus::Saved:
    case scores::SaveStatus::Unchanged: return kOk;
    case scores::SaveStatus::NotOpened:
      err << "gravok-scores: cannot write " << args[1] << Qt::endl;
      return kFailed;
    case scores::SaveStatus::WriteFailed:  // already said through the book
      return kFailed;
    case scores::SaveStatus::ReadFailed:  // "Cannot save file!" said through the book
      err << "gravok-scores: cannot read " << args[1] << ", left it as it was (see " << files::ErrorLogPath()
          << ")" << Qt::endl;
      return kFailed;
    case scores::SaveStatus::Busy:
      err << "gravok-scores: " << args[1] << " is in use by another program, nothing saved" << Qt::endl;
      return kFailed;
    case scores::SaveStatus::Error:
      err << "gravok-scores: unexpected error, see the failure log" << Qt::endl;
      return kFailed;
  }
  return kFailed;
}

int Crc32(const QStringList& args, QTextStream& out, QTextStream& err) {
  if (args.size() != 2) return Bad(err, QStringLiteral("crc32 takes one hexadecimal string"));
  // Checked beforehand because fromHex silently skips characters that are not hexadecimal. "0aFF"
  // passes as two bytes, "abc" is refused for its odd length, and an empty string passes as zero
  // bytes.
  static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
  if (!hex.match(args[1]).hasMatch())
    return Bad(err, QStringLiteral("not an even number of hexadecimal digits: ") + args[1]);
  const QByteArray bytes = QByteArray::fromHex(args[1].toLatin1());
  // Padded with zeros to eight lower-case digits, so a checksum of 0x1f2e prints as 00001f2e.
  out << QStringLiteral("%1").arg(scores::ComputeCrc32(bytes), 8, 16, QLatin1Char('0')) << '\n';
  out.flush();
  return kOk;
}

}  // namespace

int Run(const QStringList& args, QTextStream& out, QTextStream& err) {
  // value(0) gives an empty string when there are no arguments. That matches no command and ends
  // in the "no command" message below.
  const QString command = args.value(0);
  if (command == QLatin1String("list")) return List(args, out, err);
  if (command == QLatin1String("add")) return Add(args, err);
  if (command == QLatin1String("crc32")) return Crc32(args, out, err);
  if (command == QLatin1String("--help") || command == QLatin1String("help")) {
    out << kUsage;
    out.flush();
    return kOk;
  }
  err << "gravok-scores: "
      << (command.isEmpty() ? QStringLiteral("no command") : "unknown command: " + command) << " (try --help)"
      << Qt::endl;
  return kBadArguments;
}

}  // namespace scorestool
