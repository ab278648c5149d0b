// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "cup/DatabaseUrl.h"

// A throwaway PostgreSQL cluster for tests: initdb in a temporary folder,
// started on a free loopback port, stopped and removed with the object.
// PostgreSQL refuses to run as root, so as root the cluster runs as the
// unprivileged "postgres" user.
class PgCluster {
 public:
  // The cluster shared by a test program, started on first use; null (with
  // the reason in *why) when PostgreSQL is not installed or does not start.
  static PgCluster* Shared(QString* why);
  ~PgCluster();

  // A new, empty database in the cluster.
  std::optional<cup::DatabaseUrl> NewDatabase();

  // As an operator would: pg_ctl restart -m fast (every connection is cut),
  // or a stop and a later start. Each returns once pg_ctl has.
  bool Restart();
  bool Stop();
  bool StartAgain();

 private:
  PgCluster() = default;
  bool Start(QString* why);
  int Run(const QString& tool, const QStringList& arguments);
  QString Options() const;

  QTemporaryDir dir_;
  QString bin_;
  bool asPostgres_ = false;
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
};
