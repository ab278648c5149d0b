// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PgCluster.h"

#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTcpServer>

namespace {

// Builds and drives a PostgreSQL cluster through its own tools, each run to its end by Run().
// Start() must go in order: the tool folder and the user first, which Run() needs, then initdb,
// then the port, which Options() puts on the server's command line. Data, socket and logs lie in
// dir_, and running_ tells the destructor whether a server must be stopped before that folder
// goes. Version folders are searched by name in descending order, 17 before 16, and one without
// initdb is passed over.
QString FindPostgresBin() {
  const QDir versions(QStringLiteral("/usr/lib/postgresql"));
  for (const QString& version :
       versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
    QString bin = versions.filePath(version + QStringLiteral("/bin"));
    if (QFile::exists(bin + QStringLiteral("/initdb"))) return bin;
  }
  return {};
}

int FreePort() {
  QTcpServer probe;
  // Port 0 lets the system choose. The probe gives the port up on return, so that PostgreSQL can
  // bind it.
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

}  // namespace

PgCluster* PgCluster::Shared(QString* why) {
  static std::unique_ptr<PgCluster> cluster;
  static QString failure;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so a failed start is not repeated: later callers get null and the
    // same reason at once.
    tried = true;
    cluster.reset(new PgCluster);
    // Dropping the failed cluster runs no pg_ctl stop, since running_ is still false.
    if (!cluster->Start(&failure)) cluster.reset();
  }
  if (!cluster) *why = failure;
  return cluster.get();
}

int PgCluster::Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  // The "--" ends runuser's own options, so that those of the tool, such as -D, reach the tool.
  if (asPostgres_) {
    process.setProgram(QStringLiteral("runuser"));
    process.setArguments(QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                                     bin_ + QLatin1Char('/') + tool} +
                         arguments);
  } else {
    process.setProgram(bin_ + QLatin1Char('/') + tool);
    process.setArguments(arguments);
  }
  // To a file, not a pipe: a server that pg_ctl restart starts keeps it.
  process.setStandardOutputFile(dir_.filePath(QStringLiteral("tools.log")), QIODevice::Append);
  process.setStandardErrorFile(dir_.filePath(QStringLiteral("tools.log")), QIODevice::Append);
  process.start();
  // A tool that cannot be started fails here as well, so -1 covers that, a timeout and, below, a
  // crash.
  if (!process.waitForFinished(120000)) return -1;
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool PgCluster::Start(QString* why) {
  bin_ = FindPostgresBin();
  if (bin_.isEmpty()) {
    *why = QStringLiteral("PostgreSQL is not installed");
    return false;
  }
  asPostgres_ = geteuid() == 0;
  // The temporary folder is open to its owner only, so initdb run as postgres could not create the
  // data folder in it.
  if (asPostgres_ &&
      QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), dir_.path()}) != 0) {
    *why = QStringLiteral("cannot give the cluster folder to the postgres user");
    return false;
  }
  const QString data = dir_.filePath(QStringLiteral("data"));
  // With "trust" the cup role logs in without a password, which the URLs from NewDatabase() rely
  // on.
  if (Run(QStringLiteral("initdb"),
          {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
           QStringLiteral("cup"), QStringLiteral("--no-sync")}) != 0) {
    *why = QStringLiteral("initdb failed");
    return false;
  }
  // Chosen once and kept over Restart() and StartAgain(), so that URLs already handed out stay
  // valid.
  port_ = FreePort();
  if (!StartAgain()) {
    *why = QStringLiteral("pg_ctl start failed");
    return false;
  }
  return true;
}

QString PgCluster::Options() const {
  return QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off").arg(port_).arg(dir_.path());
}

bool PgCluster::StartAgain() {
  running_ = Run(QStringLiteral("pg_ctl"),
                 {QStringLiteral("-D"), dir_.filePath(QStringLiteral("data")), QStringLiteral("-o"),
                  Options(), QStringLiteral("-l"), dir_.filePath(QStringLiteral("server.log")),
                  QStringLiteral("-w"), QStringLiteral("start")}) == 0;
  return running_;
}

bool PgCluster::Restart() {
  return Run(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), dir_.filePath(QStringLiteral("data")), QStringLiteral("-o"), Options(),
              QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
              QStringLiteral("restart")}) == 0;
}

bool PgCluster::Stop() {
  const bool stopped = Run(QStringLiteral("pg_ctl"),
                           {QStringLiteral("-D"), dir_.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                            QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")}) == 0;
  // After a failed stop running_ stays true, and the destructor tries again.
  if (stopped) running_ = false;
  return stopped;
}

PgCluster::~PgCluster() {
  if (running_) {
    // "immediate" skips the orderly shutdown, as the data is thrown away. The stop comes before
    // dir_, a member, is destroyed and removes the folder.
    Run(QStringLiteral("pg_ctl"),
        {QStringLiteral("-D"), dir_.filePath(QStringLiteral("data")), QStringLiteral("-m"),
         QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
  }
}

std::optional<cup::DatabaseUrl> PgCluster::NewDatabase() {
  // Counted up before createdb runs, so a failed attempt uses up its name too: cup1, cup2 and so
  // on never repeat.
  const QString name = QStringLiteral("cup%1").arg(++databases_);
  if (Run(QStringLiteral("createdb"),
          {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
           QStringLiteral("-U"), QStringLiteral("cup"), name}) != 0)
    return std::nullopt;
  return cup::ParseDatabaseUrl(QStringLiteral("postgresql://cup@127.0.0.1:%1/%2").arg(port_).arg(name),
                               nullptr);
}
