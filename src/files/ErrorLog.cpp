// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ErrorLog.h"

#include "files/Paths.h"

#include <QFile>
#include <QLocale>

namespace files {
namespace {

// One error is one line: line breaks inside a message would split it.
QString OneLine(QString text) {
  for (QChar& c : text)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  return text;
}

}  // namespace

void AppendErrorLine(const QString& logPath, const QTime& time, const QString& location,
                     const QString& message) {
  QFile file(logPath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  const QString line = QLocale::system().toString(time, QLocale::LongFormat) + QLatin1Char('\t') +
                       OneLine(location) + QLatin1Char('\t') + OneLine(message) + QLatin1Char('\n');
  file.write(line.toUtf8());
  file.close();
}

void LogError(const QString& location, const QString& message) {
  AppendErrorLine(ErrorLogPath(), QTime::currentTime(), location, message);
}

}  // namespace files
