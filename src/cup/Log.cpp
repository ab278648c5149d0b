// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Log.h"

#include <QDateTime>
#include <QString>
#include <atomic>
#include <cstdio>

#include "cup/RepeatedLog.h"

namespace cup {
namespace {

// Turns Qt's log messages into single lines on standard error. InstallLog sets the least level and
// registers Handler, which Qt then calls for each message. The level is atomic because messages
// can come from several threads at once.
std::atomic<int> gLeast{QtInfoMsg};

// Qt's message types are not ordered by severity (info comes after fatal).
int Severity(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return 0;
    case QtInfoMsg: return 1;
    case QtWarningMsg: return 2;
    case QtCriticalMsg: return 3;
    case QtFatalMsg: return 4;
  }
  return 4;
}

const char* Name(QtMsgType type) {
  static const char* const kNames[] = {"debug", "info", "warning", "error", "fatal"};
  return kNames[Severity(type)];
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (Severity(type) < Severity(static_cast<QtMsgType>(gLeast.load()))) return;
  const char* category = context.category ? context.category : "default";
  // The libraries' own warnings (a driver's for each statement of a lost
  // connection) are counted like the server's repeated ones.
  if (qstrcmp(category, "cup") != 0 && Severity(type) >= Severity(QtWarningMsg)) {
    Repeats().Report(type, QString::fromLatin1(category) + QStringLiteral(": ") + message,
                     QDateTime::currentMSecsSinceEpoch());
    return;
  }
  QString text = message;
  text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' +
                          Name(type) + ' ' + category + ": " + text.toUtf8() + '\n';
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

}  // namespace

void InstallLog(QtMsgType least) {
  // Set before the handler goes in, so that its first message already meets the chosen level.
  gLeast = least;
  qInstallMessageHandler(Handler);
}

}  // namespace cup
