// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupServer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

CupServer::CupServer(const QString& dataDir, const QStringList& extraArguments) {
  process_.setProgram(QStringLiteral(GRAVOK_CUPD));
  process_.setArguments(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                    QStringLiteral("--data-dir"), dataDir} +
                        extraArguments);
  process_.start();
  // The server names its port in its first line once it listens.
  const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
  const QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
    process_.waitForReadyRead(100);
    log_ += process_.readAllStandardError();
    const auto match = listening.match(QString::fromUtf8(log_));
    if (match.hasMatch()) {
      port_ = static_cast<quint16>(match.captured(1).toUInt());
      return;
    }
  }
}

CupServer::~CupServer() { Stop(); }

int CupServer::Stop() {
  if (process_.state() == QProcess::NotRunning) return process_.exitCode();
  process_.terminate();
  if (!process_.waitForFinished(20000)) {
    process_.kill();
    process_.waitForFinished();
    return -1;
  }
  log_ += process_.readAllStandardError();
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

Reply Fetch(const QString& url, const QByteArray& postBody) {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
  // A joined player is sent on to the welcome page, as a browser would be.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkReply* reply;
  if (postBody.isNull()) {
    reply = manager.get(request);
  } else {
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    reply = manager.post(request, postBody);
  }
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
  delete reply;
  return result;
}
