// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real gravok-cupd through what an operator meets: its database
// restarting, a full or read-only disk, signals, and the commands that
// remove what does not belong.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include "CupServer.h"
#include "PgCluster.h"
#include "scores/ResultBlock.h"

namespace {

QByteArray ResultPath(std::int32_t player, int gameType, int score) {
  return scores::ResultAddress(Record(gameType, score), {player, 1}, scores::BuildScrambleTable(),
                               QStringLiteral("http://cup/"))
      .mid(QStringLiteral("http://cup").size())
      .toLatin1();
}

// Asks until the answer has the status, or the time is up; gives the last.
Reply AskUntil(quint16 port, const QByteArray& target, int status, int ms = 20000) {
  // The limit is checked only between requests: at least one is sent even with 0 ms, and a slow
  // last one may run past the limit.
  const QDeadlineTimer deadline(ms);
  Reply reply = BlockingGet(port, target);
  while (reply.status != status && !deadline.hasExpired()) reply = BlockingGet(port, target);
  return reply;
}

TEST(CupFaults, ComesBackByItselfAfterPostgresRestartsAndLogsTheOutageOnce) {
  QString why;
  PgCluster* cluster = PgCluster::Shared(&why);
  if (!cluster) GTEST_SKIP() << qPrintable(why);
  const auto url = cluster->NewDatabase();
  ASSERT_TRUE(url);
  QTemporaryDir dir;
  // All requests come from the one loopback address and would count as one client's, hence the
  // rate limit of 0 for the hundreds below.
  CupServer server(dir.path(), {QStringLiteral("--database"), url->Display(), QStringLiteral("--rate-limit"),
                                QStringLiteral("0")});
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const std::int32_t bee = JoinedNumber(Fetch(server.Base() + "join", "name=Bee"));
  ASSERT_GT(bee, 0);

  ASSERT_TRUE(cluster->Restart());
  // Each worker's connection was cut; every page answers again at once.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(BlockingGet(server.Port(), "/healthz").status, 200) << i;
  const Reply stored = BlockingGet(server.Port(), ResultPath(bee, 0, 700));
  EXPECT_TRUE(stored.body.contains("Result recorded")) << stored.status << stored.body.constData();

  // While the database is away: 503, and the log is not flooded.
  ASSERT_TRUE(cluster->Stop());
  // Polled, as the server may still answer 200 for a moment; the loop below relies on the outage
  // having been noticed.
  EXPECT_EQ(AskUntil(server.Port(), "/healthz", 503).status, 503);
  for (int i = 0; i < 200; ++i) {
    // Scores 100 to 299 make each request a different result, so none can pass as a repeat of
    // another.
    const Reply r = BlockingGet(server.Port(), ResultPath(bee, 1, 100 + i));
    ASSERT_EQ(r.status, 503) << i;
    ASSERT_FALSE(r.body.contains("Result recorded"));
  }
  // The cluster is shared, so it has to be up again for the tests that follow, not just for this
  // one.
  ASSERT_TRUE(cluster->StartAgain());
  EXPECT_EQ(AskUntil(server.Port(), "/healthz", 200).status, 200);
  // 900 is not among the scores refused above, so finding it on the front page points to this
  // result.
  EXPECT_TRUE(BlockingGet(server.Port(), ResultPath(bee, 1, 900)).body.contains("Result recorded"));
  EXPECT_TRUE(BlockingGet(server.Port(), "/").body.contains("900"));

  // Stopped before the log is counted, because Stop() also reads the lines still waiting in the
  // pipe.
  EXPECT_EQ(server.Stop(), 0);
  const auto lines = server.Log().split('\n');
  const auto warnings =
      std::count_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.contains(" warning "); });
  // 40 leaves room for some warnings about the restart and the outage, yet one line for each of
  // the 200 refused results would break it.
  EXPECT_LT(warnings, 40) << "200 failed requests logged one by one:\n" << server.Log().constData();
}

TEST(CupFaults, SigtermFinishesTheRequestsUnderWayAndSighupDoesNotKill) {
  QString why;
  PgCluster* cluster = PgCluster::Shared(&why);
  if (!cluster) GTEST_SKIP() << qPrintable(why);
  const auto url = cluster->NewDatabase();
  ASSERT_TRUE(url);
  QTemporaryDir dir;
  CupServer server(dir.path(), {QStringLiteral("--database"), url->Display(), QStringLiteral("--rate-limit"),
                                QStringLiteral("0")});
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const std::int32_t bee = JoinedNumber(Fetch(server.Base() + "join", "name=Bee"));
  ASSERT_GT(bee, 0);

  server.Signal(SIGHUP);
  // Waiting for the log line makes sure the signal was handled before the health check, which
  // would otherwise prove nothing.
  ASSERT_TRUE(server.WaitForLog("SIGHUP")) << server.Log().constData();
  EXPECT_EQ(BlockingGet(server.Port(), "/healthz").status, 200) << "alive after SIGHUP";

  // Results held up in the database by a lock of the test's own, so that
  // they are under way when the server is told to stop. A second connection
  // watches for them: inside the lock's transaction the server's activity
  // would be read from one snapshot, taken once.
  const QString locker = QStringLiteral("locker");
  const QString watcher = QStringLiteral("watcher");
  for (const QString& name : {locker, watcher}) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(url->host);
    db.setPort(url->port);
    db.setUserName(url->user);
    db.setDatabaseName(url->name);
    ASSERT_TRUE(db.open());
  }
  // Gives the first column of the first row, an empty string when there is no row, or "failed".
  // Statements such as BEGIN yield no row, so success is tested as "not failed". The query object
  // is gone on return, which removeDatabase() at the end needs.
  const auto exec = [](const QString& name, const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(name, false));
    if (!q.exec(sql)) return QStringLiteral("failed");
    return q.isSelect() && q.next() ? q.value(0).toString() : QString();
  };
  // The lock lasts as long as its transaction, so this one stays open until the COMMIT below.
  ASSERT_NE(exec(locker, QStringLiteral("BEGIN")), "failed");
  // EXCLUSIVE mode holds up inserts into the table but lets plain SELECTs through, so only the
  // storing of results waits.
  ASSERT_NE(exec(locker, QStringLiteral("LOCK TABLE results IN EXCLUSIVE MODE")), "failed");
  constexpr int kClients = 4;
  // Sized before the threads start and never resized: each thread writes only its own element, so
  // no mutex is needed, and the elements are read after wait().
  std::vector<Reply> replies(kClients);
  std::vector<std::unique_ptr<QThread>> clients;
  // Copied out so that the threads do not touch the server object, whose QProcess belongs to this
  // thread.
  const quint16 port = server.Port();
  for (std::size_t c = 0; c < kClients; ++c) {
    // Four different results: game type 0 with score 1000 up to type 3 with 1003.
    const QByteArray target = ResultPath(bee, static_cast<int>(c), 1000 + static_cast<int>(c));
    clients.emplace_back(
        QThread::create([&replies, c, port, target] { replies[c] = BlockingGet(port, target); }));
    clients.back()->start();
  }
  const QDeadlineTimer deadline(20000);
  // One waiting request is enough to go on; the other clients may reach the server only after
  // SIGTERM, which the counts at the end allow for.
  while (!deadline.hasExpired() &&
         exec(watcher, QStringLiteral(
                           "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'")) == "0") {
  }
  ASSERT_FALSE(deadline.hasExpired()) << "no result waited for the lock";
  server.Signal(SIGTERM);
  ASSERT_TRUE(server.WaitForLog("stopping on SIGTERM")) << server.Log().constData();
  // The lock is released only after the server has logged that it is stopping, so the waiting
  // results are finished during the shutdown and not before it.
  exec(locker, QStringLiteral("COMMIT"));
  for (auto& client : clients) ASSERT_TRUE(client->wait(QDeadlineTimer(30000)));
  // The server may still be running here; Stop() then sends a second SIGTERM, and the exit code
  // must be 0 all the same.
  EXPECT_EQ(server.Stop(), 0);
  EXPECT_TRUE(server.Log().contains("stopped; every request was answered")) << server.Log().constData();

  // Whatever was stored was answered as recorded.
  const int stored = exec(watcher, QStringLiteral("SELECT COUNT(*) FROM results")).toInt();
  const auto answered = std::count_if(replies.begin(), replies.end(),
                                      [](const Reply& r) { return r.body.contains("Result recorded"); });
  EXPECT_GT(stored, 0);
  // A client turned away during the shutdown must have no row, and a stored row must have been
  // confirmed: if 3 of the 4 got in, both counts are 3.
  EXPECT_EQ(answered, stored) << server.Log().constData();
  for (const QString& name : {locker, watcher}) {
    // The handle from database() is a temporary that ends with this statement; removeDatabase()
    // needs all handles and queries of the connection gone.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
  }
}

// A small file system of the test's own (tmpfs), where the test may fill
// it or make it read-only. Null where mounting is not allowed.
class SmallDisk {
 public:
  static std::unique_ptr<SmallDisk> Mount(const QString& size) {
    auto disk = std::unique_ptr<SmallDisk>(new SmallDisk);
    const QByteArray options = "size=" + size.toLatin1();
    if (::mount("tmpfs", disk->dir_.path().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0)
      return nullptr;
    // Set only after a successful mount, so that a disk given up above does not unmount anything.
    disk->mounted_ = true;
    return disk;
  }
  ~SmallDisk() {
    // MNT_DETACH works even while files on the disk are still open. It comes before dir_ is
    // destroyed, so the folder removed then is the plain one below the mount.
    if (mounted_) ::umount2(dir_.path().toLocal8Bit().constData(), MNT_DETACH);
  }
  QString path() const { return dir_.path(); }
  bool ReadOnly() {
    // A remount changes the flags of the existing mount, which is why source and type may be null.
    // The kernel refuses it while a file there is open for writing.
    return ::mount(nullptr, dir_.path().toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
  }
  // Writes a file until the disk is full.
  void Fill() {
    QFile filler(dir_.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(qsizetype{64} * 1024, 'x');
    // The flush hands each block to the kernel, so that a full disk shows at once and not in a
    // later write. On a disk of 4 MiB the loop ends after at most 64 blocks of 64 KiB.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  void Empty() { QFile::remove(dir_.filePath(QStringLiteral("filler"))); }

 private:
  SmallDisk() = default;
  QTemporaryDir dir_;
  bool mounted_ = false;
};

TEST(CupFaults, HealthIsOkOnlyWhileAResultCanBeStoredAndStartUpRefusesADatabaseItCannotWrite) {
  auto disk = SmallDisk::Mount(QStringLiteral("4m"));
  if (!disk) GTEST_SKIP() << "this machine does not let the test mount a file system";
  const QString data = disk->path() + QStringLiteral("/cup");
  {
    // Without --database the server keeps its data in the folder given, here on the small disk, so
    // filling that disk stops the storing.
    CupServer server(data, {QStringLiteral("--rate-limit"), QStringLiteral("0")});
    ASSERT_TRUE(server.Started()) << server.Log().constData();
    const std::int32_t bee = JoinedNumber(Fetch(server.Base() + "join", "name=Bee"));
    ASSERT_GT(bee, 0);
    EXPECT_EQ(BlockingGet(server.Port(), "/healthz").status, 200);

    disk->Fill();
    EXPECT_EQ(AskUntil(server.Port(), "/healthz", 503).status, 503) << "ok on a full disk";
    const Reply refused = BlockingGet(server.Port(), ResultPath(bee, 0, 500));
    EXPECT_EQ(refused.status, 503);
    EXPECT_FALSE(refused.body.contains("Result recorded"));
    disk->Empty();
    EXPECT_EQ(AskUntil(server.Port(), "/healthz", 200).status, 200);
    // A score other than the refused 500, so the answer cannot stem from the earlier request.
    EXPECT_TRUE(BlockingGet(server.Port(), ResultPath(bee, 0, 600)).body.contains("Result recorded"));
  }
  // The first server ended with the block above and has closed its files, without which the
  // remount would fail.
  ASSERT_TRUE(disk->ReadOnly());
  CupServer readOnly(data);
  EXPECT_FALSE(readOnly.Started()) << "started on a read-only folder";
  // Tells a refusal from a hang: Started() is also false for a server that runs but never named
  // its port, while exit code 1 has to come from the server itself.
  EXPECT_EQ(readOnly.Stop(), 1);
  EXPECT_TRUE(readOnly.Log().contains("cannot be written to")) << readOnly.Log().constData();
}

// gravok-cupd's command line beside the running server.
QProcess::ExitStatus RunCommand(const QStringList& arguments, int* code, QByteArray* output) {
  QProcess process;
  process.start(QStringLiteral(GRAVOK_CUPD), arguments);
  // The two outputs are read after the end and joined, standard output first, so the order between
  // their lines is lost.
  process.waitForFinished(30000);
  *output = process.readAllStandardOutput() + process.readAllStandardError();
  *code = process.exitCode();
  return process.exitStatus();
}

TEST(CupFaults, AnOperatorHidesAForgedResultAndTheServersPagesFollowAtOnce) {
  QTemporaryDir dir;
  CupServer server(dir.path());
  ASSERT_TRUE(server.Started()) << server.Log().constData();
  const std::int32_t cheat = JoinedNumber(Fetch(server.Base() + "join", "name=Cheat"));
  ASSERT_GT(cheat, 0);
  ASSERT_TRUE(BlockingGet(server.Port(), ResultPath(cheat, 2, 31999)).body.contains("Result recorded"));
  ASSERT_TRUE(BlockingGet(server.Port(), "/").body.contains("31999"));

  // Added to each command, so that it works on the data folder of the running server, as a second
  // process beside it.
  const QStringList where{QStringLiteral("--data-dir"), dir.path()};
  int code = 0;
  QByteArray output;
  RunCommand(QStringList{QStringLiteral("results"), QString::number(cheat)} + where, &code, &output);
  ASSERT_EQ(code, 0) << output.constData();
  // The listing is the only place the test learns the result's number from, and hide-result needs
  // it.
  const auto id = QRegularExpression(QStringLiteral("result (\\d+): Classic gravok, score 31999"))
                      .match(QString::fromUtf8(output));
  ASSERT_TRUE(id.hasMatch()) << output.constData();

  // Leaves out the reason on purpose. The exit codes seen in this test are 0 for done, 2 for a
  // missing reason and 1 for a result that does not exist.
  RunCommand(QStringList{QStringLiteral("hide-result"), id.captured(1)} + where, &code, &output);
  EXPECT_EQ(code, 2) << "a reason is needed";
  RunCommand(QStringList{QStringLiteral("hide-result"), id.captured(1), QStringLiteral("--reason"),
                         QStringLiteral("forged: no game reaches it")} +
                 where,
             &code, &output);
  ASSERT_EQ(code, 0) << output.constData();
  for (const QByteArray& page :
       {QByteArray("/"), QByteArray("/api/standings?type=2"), "/player/" + QByteArray::number(cheat)}) {
    // Each page has five seconds of its own to drop the score.
    const QDeadlineTimer deadline(5000);
    Reply r = BlockingGet(server.Port(), page);
    while (r.body.contains("31999") && !deadline.hasExpired()) r = BlockingGet(server.Port(), page);
    // Without this check an error page would pass, since it does not show the score either.
    EXPECT_EQ(r.status, 200) << page.constData();
    EXPECT_FALSE(r.body.contains("31999")) << page.constData();
  }
  RunCommand(QStringList{QStringLiteral("hide-player"), QString::number(cheat), QStringLiteral("--reason"),
                         QStringLiteral("sends forged results")} +
                 where,
             &code, &output);
  ASSERT_EQ(code, 0) << output.constData();
  RunCommand(
      QStringList{QStringLiteral("rename-player"), QString::number(cheat), QStringLiteral("Hidden one"),
                  QStringLiteral("--reason"), QStringLiteral("the name insulted another")} +
          where,
      &code, &output);
  ASSERT_EQ(code, 0) << output.constData();
  RunCommand(QStringList{QStringLiteral("audit")} + where, &code, &output);
  ASSERT_EQ(code, 0);
  const QString audit = QString::fromUtf8(output);
  // The text stops at "by", as the name after it depends on who runs the test.
  EXPECT_TRUE(audit.contains(QStringLiteral("hide result %1 by").arg(id.captured(1)))) << qPrintable(audit);
  EXPECT_TRUE(audit.contains(QStringLiteral("reason: forged: no game reaches it")));
  EXPECT_TRUE(audit.contains(QStringLiteral("hide player %1 by").arg(cheat)));
  EXPECT_TRUE(audit.contains(QStringLiteral("from Cheat to Hidden one")));
  // The same page answered 200 while only the result was hidden; hiding the player is what takes
  // it away.
  EXPECT_EQ(AskUntil(server.Port(), "/player/" + QByteArray::number(cheat), 404, 5000).status, 404);
  // The new database has had just one result stored, so 999 is a number not given out. The reason
  // is there so that the command fails for the number alone.
  RunCommand(QStringList{QStringLiteral("hide-result"), QStringLiteral("999"), QStringLiteral("--reason"),
                         QStringLiteral("x")} +
                 where,
             &code, &output);
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(output.contains("there is no such one")) << output.constData();
}

}  // namespace
