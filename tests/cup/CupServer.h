// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "scores/ResultBlock.h"

// gravok-cupd started on a free loopback port with the given data folder,
// stopped (SIGTERM, then waited for) when the object goes.
class CupServer {
 public:
  CupServer(const QString& dataDir, const QStringList& extraArguments = {});
  ~CupServer();
  bool Started() const { return port_ != 0; }
  quint16 Port() const { return port_; }
  QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
  // Stops the server; its exit code (-1 when it did not end by itself).
  int Stop();
  // Ends it at once with SIGKILL, as a crash would.
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }
  QByteArray Log() const { return log_; }
  void Signal(int signal);
  // Reads what the server logged until a line holds the text (true) or the
  // time is up; Log() has it all.
  bool WaitForLog(const QByteArray& text, int ms = 20000);

 private:
  QProcess process_;
  QByteArray log_;
  quint16 port_ = 0;
};

struct Reply {
  int status = 0;
  QByteArray body;
};

// One HTTP request over a fresh loopback connection.
Reply Fetch(const QString& url, const QByteArray& postBody = QByteArray());

// One GET over a new connection with blocking calls only, so that it runs in
// any thread; status 0 when the server gave no complete answer (refused,
// reset, cut off).
Reply BlockingGet(quint16 port, const QByteArray& target);

// The player number on the page a join answers with; 0 without one.
std::int32_t JoinedNumber(const Reply& reply);

// A tournament record of today, as the score table holds it.
scores::ScoreRecord Record(int gameType, int score);
