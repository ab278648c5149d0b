// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupServer.h"

#include <signal.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

// Runs the real server as a child process and speaks HTTP to it for the tests. The constructor
// returns once the log names the port; if the process ends first or 30 seconds pass, port_ stays
// 0, which is how Started() tells. What the server writes to standard error is gathered in log_,
// which the port search, WaitForLog() and Log() share. Stop() may be called before the destructor
// to get the exit code, as a second call finds the process ended. Fetch() needs a Qt event loop,
// BlockingGet() does not.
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
    // The whole log is matched anew each time, since a read may end in mid-line. The slash after
    // the digits keeps a port cut short, 432 of 43210, from matching.
    const auto match = listening.match(QString::fromUtf8(log_));
    if (match.hasMatch()) {
      port_ = static_cast<quint16>(match.captured(1).toUInt());
      return;
    }
  }
}

CupServer::~CupServer() { Stop(); }

void CupServer::Signal(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }

bool CupServer::WaitForLog(const QByteArray& text, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!log_.contains(text)) {
    if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
      // One last read, so that a line written just before the server ended still counts.
      log_ += process_.readAllStandardError();
      return log_.contains(text);
    }
    process_.waitForReadyRead(100);
    log_ += process_.readAllStandardError();
  }
  return true;
}

int CupServer::Stop() {
  // A server that ended by itself reports its own exit code here, so a refused start can be
  // checked through Stop().
  if (process_.state() == QProcess::NotRunning) return process_.exitCode();
  process_.terminate();
  if (!process_.waitForFinished(20000)) {
    process_.kill();
    process_.waitForFinished();
    return -1;
  }
  // Takes in what was logged during the shutdown, so Log() after Stop() has the final lines.
  log_ += process_.readAllStandardError();
  return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

Reply Fetch(const QString& url, const QByteArray& postBody) {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
  // A joined player is sent on to the welcome page, as a browser would be.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  QNetworkReply* reply;
  // Null, not empty, selects GET: an empty but non-null body is still posted.
  if (postBody.isNull()) {
    reply = manager.get(request);
  } else {
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    reply = manager.post(request, postBody);
  }
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // Ends the wait when the server never finishes. If no status line came by then, the attribute is
  // unset and the status becomes 0.
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  loop.exec();
  Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
  delete reply;
  return result;
}

Reply BlockingGet(quint16 port, const QByteArray& target) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
  if (!socket.waitForConnected(10000)) return {};
  socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  QByteArray answer;
  qsizetype headerEnd = -1;
  qsizetype length = -1;
  // The answer is whole at headerEnd + 4 + length bytes: 124 for a head of 100 and a
  // content-length of 20. Until the head is in, length is -1 and the loop goes on.
  while (length < 0 || answer.size() < headerEnd + 4 + length) {
    // Bytes already buffered are checked for first, because waitForReadyRead() waits for new ones.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(20000)) break;
    answer += socket.readAll();
    if (headerEnd < 0 && (headerEnd = answer.indexOf("\r\n\r\n")) >= 0) {
      const auto match = QRegularExpression(QStringLiteral("\r\ncontent-length: *(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption)
                             .match(QString::fromLatin1(answer.left(headerEnd)));
      // Without a content-length the end cannot be told, so length stays -1 and the caller gets
      // status 0.
      if (!match.hasMatch()) break;
      length = match.captured(1).toLongLong();
    }
  }
  if (!answer.startsWith("HTTP/1.1 ") || length < 0 || answer.size() < headerEnd + 4 + length) return {};
  // "HTTP/1.1 " is 9 characters long, so the three digits of the status start at index 9.
  return {answer.mid(9, 3).toInt(), answer.mid(headerEnd + 4, length)};
}

std::int32_t JoinedNumber(const Reply& reply) {
  const auto match =
      QRegularExpression(QStringLiteral("id=\"number\">(\\d+)<")).match(QString::fromUtf8(reply.body));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

scores::ScoreRecord Record(int gameType, int score) {
  scores::ScoreRecord record;
  record.SetScoreType(scores::UnpublishedResult);
  record.SetGameType(static_cast<std::int8_t>(gameType));
  record.SetScore(score);
  record.SetDate(scores::DateTimeToDays(QDateTime::currentDateTime().addSecs(-600)));
  return record;
}
