// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "cup/DatabaseUrl.h"
#include "cup/HttpServer.h"
#include "cup/Service.h"

namespace cup {

// gravok-cupd's command line.
struct Options {
  QString listen = QStringLiteral("127.0.0.1:8080");
  QString dataDir;
  DatabaseUrl database;
  QString passwordFile;
  QtMsgType logLevel = QtInfoMsg;
  ServerLimits limits;
  ServiceSettings service;
};

// Nothing after printing help, the version or an error (exitCode says
// which); parsing never ends the process itself.
std::optional<Options> ParseOptions(const QStringList& arguments, int* exitCode);

}  // namespace cup
