// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-cupd: the cup's tournament server.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <chrono>
#include <csignal>
#include <ctime>
#include <exception>

#include "cup/Copy.h"
#include "cup/HttpServer.h"
#include "cup/Log.h"
#include "cup/Operator.h"
#include "cup/Options.h"
#include "cup/RepeatedLog.h"
#include "cup/ServerFiles.h"
#include "cup/Service.h"
#include "cup/StoragePool.h"

// Runs the tournament server until SIGINT or SIGTERM, or the copy command in its place. The pool
// provides the database connections, the service answers requests through it, and the HTTP server
// feeds the service. They are declared in that order so that they are destroyed in reverse, the
// pool last.
Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace {

// How long the requests under way may take to finish once the server is
// told to stop; systemd waits 90 s before it kills.
constexpr std::chrono::seconds kStopGrace{10};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

// Returns on SIGTERM or SIGINT; the signals must be blocked in every
// thread. Wakes every second to write the counts of repeated messages.
void WaitForStop(const sigset_t& handled) {
  for (;;) {
    const timespec second{1, 0};
    const int signal = sigtimedwait(&handled, nullptr, &second);
    cup::Repeats().Flush(QDateTime::currentMSecsSinceEpoch());
    if (signal == SIGHUP) {
      qCInfo(lcCup) << "SIGHUP: nothing to reopen, the log goes to standard error; going on";
      continue;
    }
    if (signal == SIGTERM || signal == SIGINT) {
      qCInfo(lcCup).nospace() << "stopping on " << SignalName(signal)
                              << ": no new connections, finishing the requests under way";
      return;
    }
  }
}

// Serves until told to stop. Throws on a failure to start.
void Serve(const cup::Options& options, const sigset_t& handled) {
  if (options.database.kind == cup::DatabaseKind::Sqlite &&
      options.database.path != QLatin1String(":memory:")) {
    const QString folder = QFileInfo(options.database.path).absolutePath();
    if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create the folder " + folder.toStdString());
  }
  cup::StoragePool pool(options.database, cup::ReadPassword(options.passwordFile));
  // Opens and upgrades the database before anyone connects, and makes sure
  // it takes a write: a cup that cannot store a result must not look as if
  // it could.
  try {
    pool.ForThisThread().ProbeWrite();
  } catch (const cup::StorageError& error) {
    throw std::runtime_error("cannot start: the database " + options.database.Display().toStdString() +
                             " cannot be written to: " + error.what());
  }
  cup::Service service([&pool]() -> cup::Storage& { return pool.ForThisThread(); },
                       [] { return QDateTime::currentMSecsSinceEpoch(); }, options.service);
  cup::HttpServer server(service, options.limits);
  server.Start(options.listen);
  const QString host = options.listen.left(options.listen.lastIndexOf(QLatin1Char(':')));
  qCInfo(lcCup).noquote() << QStringLiteral("listening on http://%1:%2/ with %3")
                                 .arg(host)
                                 .arg(server.Port())
                                 .arg(options.database.Display());
  WaitForStop(handled);
  const int cut = server.Stop(kStopGrace);
  cup::Repeats().FlushAll(QDateTime::currentMSecsSinceEpoch());
  if (cut > 0) {
    qCWarning(lcCup) << "stopped;" << cut << "requests were still under way after" << kStopGrace.count()
                     << "s and were cut off";
  } else {
    qCInfo(lcCup) << "stopped; every request was answered";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The worker threads must not take these signals: the main thread waits
  // for them. SIGHUP, which would end the process, only logs a line.
  sigset_t handled;
  sigemptyset(&handled);
  sigaddset(&handled, SIGINT);
  sigaddset(&handled, SIGTERM);
  sigaddset(&handled, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &handled, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  QCoreApplication app(argc, argv);  // for the SQL driver plugins
  QCoreApplication::setApplicationName(QStringLiteral("gravok-cupd"));
  QCoreApplication::setApplicationVersion(QStringLiteral(GRAVOK_VERSION));
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.value(1) == QLatin1String("copy")) return cup::RunCopyCommand(arguments);
  if (cup::IsOperatorCommand(arguments.value(1))) return cup::RunOperatorCommand(arguments);
  int exitCode = 0;
  const auto options = cup::ParseOptions(arguments, &exitCode);
  if (!options) return exitCode;
  cup::InstallLog(options->logLevel);
  try {
    Serve(*options, handled);
  } catch (const std::exception& error) {
    qCCritical(lcCup).noquote() << error.what();
    return 1;
  }
  return 0;
}
