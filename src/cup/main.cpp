// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-cupd: the cup's tournament server.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <csignal>
#include <exception>

#include "cup/Copy.h"
#include "cup/HttpServer.h"
#include "cup/Log.h"
#include "cup/Options.h"
#include "cup/Service.h"
#include "cup/StoragePool.h"

// Runs the tournament server until SIGINT or SIGTERM, or the copy command in its place. The pool
// provides the database connections, the service answers requests through it, and the HTTP server
// feeds the service. They are declared in that order so that they are destroyed in reverse, the
// pool last.
Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace {

// The database password: the password file, else PGPASSWORD. Never logged.
QString ReadPassword(const QString& passwordFile) {
  if (passwordFile.isEmpty()) return qEnvironmentVariable("PGPASSWORD");
  QFile file(passwordFile);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read the password file " + passwordFile.toStdString());
  // Only the first line counts, and trimming drops its line end along with any spaces around the
  // password.
  return QString::fromUtf8(file.readLine()).trimmed();
}

}  // namespace

int main(int argc, char** argv) {
  // The worker threads must not take the stop signals: the main thread
  // waits for them below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so it must be set before any are started.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection the peer has closed then fails with an error and does not end the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  QCoreApplication app(argc, argv);  // for the SQL driver plugins
  QCoreApplication::setApplicationName(QStringLiteral("gravok-cupd"));
  QCoreApplication::setApplicationVersion(QStringLiteral(GRAVOK_VERSION));
  // Checked before ParseOptions, which would otherwise be given the copy command's arguments.
  // value(1) is an empty string when there is no argument.
  if (QCoreApplication::arguments().value(1) == QLatin1String("copy"))
    return cup::RunCopyCommand(QCoreApplication::arguments());
  int exitCode = 0;
  const auto options = cup::ParseOptions(QCoreApplication::arguments(), &exitCode);
  if (!options) return exitCode;
  cup::InstallLog(options->logLevel);

  try {
    // SQLite creates a missing database file but not its folder.
    if (options->database.kind == cup::DatabaseKind::Sqlite &&
        options->database.path != QLatin1String(":memory:")) {
      const QString folder = QFileInfo(options->database.path).absolutePath();
      if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the folder " + folder.toStdString());
    }
    cup::StoragePool pool(options->database, ReadPassword(options->passwordFile));
    pool.ForThisThread();  // opens and upgrades the database before anyone connects
    cup::Service service([&pool]() -> cup::Storage& { return pool.ForThisThread(); },
                         [] { return QDateTime::currentMSecsSinceEpoch(); }, options->service);
    cup::HttpServer server(service, options->limits);
    server.Start(options->listen);
    // Cuts at the last colon, so "[::1]:8080" gives "[::1]".
    QString host = options->listen.left(options->listen.lastIndexOf(QLatin1Char(':')));
    qCInfo(lcCup).noquote() << QStringLiteral("listening on http://%1:%2/ with %3")
                                   .arg(host)
                                   .arg(server.Port())
                                   .arg(options->database.Display());

    int signal = 0;
    sigwait(&stopSignals, &signal);
    qCInfo(lcCup) << "stopping on signal" << signal;
    // Stops the server while the pool still exists, since the pool may close its connections only
    // after the threads using them have ended.
    server.Stop();
  } catch (const std::exception& error) {
    qCCritical(lcCup).noquote() << error.what();
    return 1;
  }
  return 0;
}
