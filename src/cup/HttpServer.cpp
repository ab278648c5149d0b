// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QLoggingCategory>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cup/RepeatedLog.h"

Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace cup {
namespace {

// Sent with every page: the pages need no script, so none may run.
const char* const kSecurityHeaders[][2] = {
    {"Content-Security-Policy",
     "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; form-action 'self'; "
     "frame-ancestors 'none'; base-uri 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
};

// What one request collects between the calls of the access handler.
struct Pending {
  QByteArray body;
  std::size_t discarded = 0;  // of a body found too large
  bool counted = false;       // among the requests under way
};

// How much of a too large body without a length is read (and dropped) in
// order to answer 413; beyond it the connection is simply closed.
constexpr std::size_t kDiscardAtMost = std::size_t{256} * 1024;

// The client's address for the rate limits: an IPv4 address, or the /64
// network of an IPv6 address (one household or machine).
QByteArray ClientKey(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!info || !info->client_addr) return QByteArrayLiteral("?");
  char text[INET6_ADDRSTRLEN] = {};
  if (info->client_addr->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(info->client_addr);
    inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
  } else if (info->client_addr->sa_family == AF_INET6) {
    in6_addr network = reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr;
    std::memset(network.s6_addr + 8, 0, 8);
    inet_ntop(AF_INET6, &network, text, sizeof text);
  }
  return QByteArray(text);
}

MHD_Result CollectArgument(void* list, MHD_ValueKind, const char* key, size_t keySize, const char* value,
                           size_t valueSize) {
  static_cast<HeaderList*>(list)->append(
      {QByteArray(key, static_cast<qsizetype>(keySize)),
       value ? QByteArray(value, static_cast<qsizetype>(valueSize)) : QByteArray()});
  return MHD_YES;
}

MHD_Result Reply(MHD_Connection* connection, const Response& r, bool closing) {
  // The answer keeps a share of the body's bytes (a cached page is not
  // copied for every read) and lets go of it once sent.
  auto* kept = new QByteArray(r.body);
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      static_cast<size_t>(kept->size()), const_cast<char*>(kept->constData()),
      [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
  if (!response) {
    delete kept;
    return MHD_NO;
  }
  if (!r.contentType.isEmpty()) MHD_add_response_header(response, "Content-Type", r.contentType.constData());
  bool cacheSet = false;
  for (const auto& [name, value] : r.headers) {
    MHD_add_response_header(response, name.constData(), value.constData());
    cacheSet = cacheSet || name == "Cache-Control";
  }
  if (!cacheSet) MHD_add_response_header(response, "Cache-Control", "no-cache");
  for (const auto& header : kSecurityHeaders) MHD_add_response_header(response, header[0], header[1]);
  // While the server stops, a kept-alive connection ends with its answer.
  if (closing) MHD_add_response_header(response, "Connection", "close");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(r.status), response);
  MHD_destroy_response(response);
  return queued;
}

// Logged with the client's address, as the Service logs its refusals.
Response TooLarge(MHD_Connection* connection, const char* method, const char* url) {
  Repeats().Report(
      QtInfoMsg,
      QStringLiteral("refused %1 %2 from %3: the body is too large")
          .arg(QLatin1String(method), QString::fromUtf8(url), QString::fromLatin1(ClientKey(connection))),
      QDateTime::currentMSecsSinceEpoch());
  return {413,
          QByteArrayLiteral("text/plain; charset=utf-8"),
          QByteArrayLiteral("Request body too large.\n"),
          {}};
}

MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* uploadData, size_t* uploadSize, void** state) {
  auto* server = static_cast<HttpServer*>(cls);
  if (!*state) {
    // First call: the headers are in. Refuse a body announced too large
    // before reading any of it.
    *state = new Pending;
    auto* pending = static_cast<Pending*>(*state);
    pending->counted = server->RequestBegan();
    if (!pending->counted) return MHD_NO;  // the connection is closed unanswered, nothing done
    if (const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length")) {
      char* end = nullptr;
      errno = 0;
      const unsigned long long announced = std::strtoull(length, &end, 10);
      if (errno != 0 || announced > server->limits().bodyBytes)
        return Reply(connection, TooLarge(connection, method, url), server->stopping());
    }
    return MHD_YES;
  }
  auto* pending = static_cast<Pending*>(*state);
  if (*uploadSize != 0) {
    // A body without a length (chunked) is dropped once it grows too big,
    // and answered 413 when it ends.
    if (pending->discarded > 0 ||
        static_cast<std::size_t>(pending->body.size()) + *uploadSize > server->limits().bodyBytes) {
      pending->body.clear();
      pending->discarded += *uploadSize;
      if (pending->discarded > kDiscardAtMost) return MHD_NO;
    } else {
      pending->body.append(uploadData, static_cast<qsizetype>(*uploadSize));
    }
    *uploadSize = 0;
    return MHD_YES;
  }
  if (pending->discarded > 0) return Reply(connection, TooLarge(connection, method, url), server->stopping());

  Request request;
  request.method = method;
  request.path = url;
  request.body = std::move(pending->body);
  if (const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Type"))
    request.contentType = type;
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, CollectArgument, &request.query);
  request.client = ClientKey(connection);
  return Reply(connection, server->service().Handle(request), server->stopping());
}

void Completed(void* cls, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  auto* pending = static_cast<Pending*>(*state);
  if (!pending) return;
  if (pending->counted) static_cast<HttpServer*>(cls)->RequestEnded();
  delete pending;
  *state = nullptr;
}

void Log(void*, const char* format, va_list args) {
  char line[512];
  std::vsnprintf(line, sizeof line, format, args);
  QByteArray text(line);
  qCDebug(lcCup).noquote() << "http:" << text.trimmed();
}

// A listening socket for "HOST:PORT", "[V6]:PORT".
int Listen(const QString& address, std::uint16_t* port) {
  const qsizetype colon = address.lastIndexOf(QLatin1Char(':'));
  if (colon <= 0) throw ServerError("listen address must be HOST:PORT, not " + address.toStdString());
  QString host = address.left(colon);
  const QString service = address.mid(colon + 1);
  if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
    host = host.mid(1, host.size() - 2);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.toUtf8().constData(), service.toUtf8().constData(), &hints, &found))
    throw ServerError("cannot use the listen address " + address.toStdString() + ": " + gai_strerror(error));
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, freeaddrinfo);
  std::string failure = "no address";
  for (const addrinfo* a = found; a; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (a->ai_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, 1024) == 0) {
      sockaddr_storage bound{};
      socklen_t length = sizeof bound;
      getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
      *port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
      return fd;
    }
    failure = std::strerror(errno);
    close(fd);
  }
  throw ServerError("cannot listen on " + address.toStdString() + ": " + failure);
}

}  // namespace

HttpServer::HttpServer(Service& service, ServerLimits limits) : service_(service), limits_(limits) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(const QString& address) {
  const int fd = Listen(address, &port_);
  // ITC: the threads can be told to stop listening (MHD_quiesce_daemon).
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG | MHD_USE_ITC;
  // One option and its values a line.
  // clang-format off
  daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &Access, this,
      MHD_OPTION_EXTERNAL_LOGGER, &Log, nullptr,  // first, so that it sees every message
      MHD_OPTION_LISTEN_SOCKET, fd,
      MHD_OPTION_THREAD_POOL_SIZE, std::max(1u, limits_.threads),
      MHD_OPTION_CONNECTION_LIMIT, limits_.connections,
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, limits_.connectionsPerClient,
      MHD_OPTION_CONNECTION_TIMEOUT, limits_.idleTimeoutSeconds,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.headerBytes,
      MHD_OPTION_NOTIFY_COMPLETED, &Completed, this,
      MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_END);
  // clang-format on
  if (!daemon_) {
    close(fd);
    throw ServerError("the HTTP server did not start on " + address.toStdString());
  }
}

bool HttpServer::RequestBegan() {
  const std::lock_guard lock(activeMutex_);
  if (!serving_) return false;
  ++active_;
  return true;
}

void HttpServer::RequestEnded() {
  const std::lock_guard lock(activeMutex_);
  if (--active_ == 0) drained_.notify_all();
}

int HttpServer::Stop(std::chrono::milliseconds grace) {
  if (!daemon_) return 0;
  stopping_ = true;
  const MHD_socket listener = MHD_quiesce_daemon(daemon_);
  if (listener != MHD_INVALID_SOCKET) close(listener);
  int cut = 0;
  {
    std::unique_lock lock(activeMutex_);
    drained_.wait_for(lock, grace, [this] { return active_ == 0; });
    // A request that comes whole after this is not begun: the threads are
    // about to close every connection, and its answer would be lost.
    serving_ = false;
    cut = active_;
  }
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
  return cut;
}

}  // namespace cup
