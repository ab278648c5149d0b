// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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
