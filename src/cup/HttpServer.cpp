// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/HttpServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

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

MHD_Result Reply(MHD_Connection* connection, const Response& r) {
  MHD_Response* response = MHD_create_response_from_buffer(
      static_cast<size_t>(r.body.size()), const_cast<char*>(r.body.constData()), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  if (!r.contentType.isEmpty()) MHD_add_response_header(response, "Content-Type", r.contentType.constData());
  bool cacheSet = false;
  for (const auto& [name, value] : r.headers) {
    MHD_add_response_header(response, name.constData(), value.constData());
    cacheSet = cacheSet || name == "Cache-Control";
  }
  if (!cacheSet) MHD_add_response_header(response, "Cache-Control", "no-cache");
  for (const auto& header : kSecurityHeaders) MHD_add_response_header(response, header[0], header[1]);
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(r.status), response);
  MHD_destroy_response(response);
  return queued;
}

Response TooLarge() {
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
    if (const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length")) {
      char* end = nullptr;
      errno = 0;
      const unsigned long long announced = std::strtoull(length, &end, 10);
      if (errno != 0 || announced > server->limits().bodyBytes) return Reply(connection, TooLarge());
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
  if (pending->discarded > 0) return Reply(connection, TooLarge());

  Request request;
  request.method = method;
  request.path = url;
  request.body = std::move(pending->body);
  const auto header = [connection](const char* name) {
    return QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name));
  };
  request.contentType = header("Content-Type");
  request.host = header("Host");
  request.origin = header("Origin");
  request.fetchSite = header("Sec-Fetch-Site");
  MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, CollectArgument, &request.query);
  request.client = ClientKey(connection);
  return Reply(connection, server->service().Handle(request));
}

void Completed(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
  delete static_cast<Pending*>(*state);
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
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG;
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
      MHD_OPTION_NOTIFY_COMPLETED, &Completed, nullptr,
      MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_END);
  // clang-format on
  if (!daemon_) {
    close(fd);
    throw ServerError("the HTTP server did not start on " + address.toStdString());
  }
}

void HttpServer::Stop() {
  if (daemon_) MHD_stop_daemon(daemon_);  // closes the listening socket too
  daemon_ = nullptr;
}

}  // namespace cup
