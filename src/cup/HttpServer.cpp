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
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "cup/ClientAddress.h"
#include "cup/ConnectionTable.h"
#include "cup/RepeatedLog.h"

// Puts a Service behind libmicrohttpd. Start opens the socket through Listen and starts a pool of
// threads that call Access several times for one request: with the headers, with the pieces of the
// body and at its end. Between these calls the request lives in a Pending, reached through *state
// and freed by Completed. The last call builds a Request, hands it to the Service and sends the
// answer through Reply, which also carries the 413 answers. Since several threads do this at once,
// Service::Handle must bear parallel calls.
Q_DECLARE_LOGGING_CATEGORY(lcCup)

namespace cup {

struct HttpServer::Connections {
  explicit Connections(const ServerLimits& limits);

  std::int64_t Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  // Closes a connection the table gave up, while mutex is held: its socket
  // cannot be closed and its number reused meanwhile, since libmicrohttpd
  // tells of a connection's end (Notify, which waits for the mutex) before
  // it closes the socket. (shutdown, not close: libmicrohttpd sees the end
  // of the connection and closes it itself.)
  void Shut(const ConnectionTable::ToClose& closing, const char* kind, const QString& why);
  void Watch();  // the thread that closes overdue connections
  void StopWatching();

  const ServerLimits limits;
  std::mutex mutex;  // guards table and stopping
  ConnectionTable table;
  std::condition_variable wake;
  bool stopping = false;
  std::thread watcher;
};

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

using Connections = HttpServer::Connections;

// A refusal or a closing for the limits: logged once an interval for each
// kind, with the client's address, and the rest of its kind counted.
void WarnLimit(const char* kind, const QString& message) {
  Repeats().Report(QtWarningMsg, QString::fromLatin1(kind), message, QDateTime::currentMSecsSinceEpoch());
}

// The table's record of a connection, kept as its socket context.
ConnectionTable::Connection* Entry(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return info ? static_cast<ConnectionTable::Connection*>(info->socket_context) : nullptr;
}

// Called before a connection is taken in: refuses a client at its cap.
MHD_Result Admit(void* cls, const sockaddr* address, socklen_t) {
  auto* connections = static_cast<Connections*>(cls);
  const QByteArray client = ClientKey(address);
  {
    const std::lock_guard lock(connections->mutex);
    if (connections->table.MayOpen(client)) return MHD_YES;
  }
  WarnLimit("client cap", QStringLiteral("refused a connection from %1: %2 of its connections are open")
                              .arg(QString::fromLatin1(client))
                              .arg(connections->limits.connectionsPerClient));
  return MHD_NO;
}

void Notify(void* cls, MHD_Connection* connection, void** socketContext,
            MHD_ConnectionNotificationCode code) {
  auto* connections = static_cast<Connections*>(cls);
  const std::lock_guard lock(connections->mutex);
  if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
    if (*socketContext) connections->table.Close(static_cast<ConnectionTable::Connection*>(*socketContext));
    *socketContext = nullptr;
    return;
  }
  const MHD_ConnectionInfo* fd = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  const MHD_ConnectionInfo* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (!fd) return;
  *socketContext = connections->table.Open(
      fd->connect_fd, ClientKey(address ? address->client_addr : nullptr), connections->Now(),
      [connections](const ConnectionTable::ToClose& closing) {
        connections->Shut(closing, "nearly full",
                          QStringLiteral("the connection table is nearly full (%1 open at most): closed the "
                                         "connection that waited longest for a request, from %2, after %3 s")
                              .arg(connections->limits.connections)
                              .arg(QString::fromLatin1(closing.client))
                              .arg(static_cast<double>(closing.waitedMs) / 1000.0, 0, 'f', 1));
      });
}

// Called by the library once for each query argument; repeated names stay in the list. An argument
// without = has a null value, stored as empty.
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

// The client of a connection, as the table keeps it. (It never changes:
// read without the lock.)
QByteArray ClientOf(MHD_Connection* connection) {
  const ConnectionTable::Connection* entry = Entry(connection);
  return entry ? ConnectionTable::ClientOf(entry) : QByteArrayLiteral("?");
}

// Logged with the client's address, as the Service logs its refusals.
Response TooLarge(MHD_Connection* connection, const char* method, const char* url) {
  Repeats().Report(
      QtInfoMsg,
      QStringLiteral("refused %1 %2 from %3: the body is too large")
          .arg(QLatin1String(method), QString::fromUtf8(url), QString::fromLatin1(ClientOf(connection))),
      QDateTime::currentMSecsSinceEpoch());
  return {413,
          QByteArrayLiteral("text/plain; charset=utf-8"),
          QByteArrayLiteral("Request body too large.\n"),
          {}};
}

// The request is whole, or answered before it is: the table's deadline no
// longer applies.
MHD_Result Answer(HttpServer* server, MHD_Connection* connection, const Response& response) {
  if (ConnectionTable::Connection* entry = Entry(connection)) {
    Connections& connections = server->connections();
    const std::lock_guard lock(connections.mutex);
    connections.table.RequestWhole(entry);
  }
  return Reply(connection, response, server->stopping());
}

MHD_Result Access(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char* uploadData, size_t* uploadSize, void** state) {
  auto* server = static_cast<HttpServer*>(cls);
  if (!*state) {
    // First call: the headers are in. Refuse a body announced too large
    // before reading any of it.
    auto* pending = new Pending;
    *state = pending;
    pending->counted = server->RequestBegan();
    if (!pending->counted) return MHD_NO;  // the connection is closed unanswered, nothing done
    if (const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Content-Length")) {
      char* end = nullptr;
      errno = 0;
      const unsigned long long announced = std::strtoull(length, &end, 10);
      if (errno != 0 || announced > server->limits().bodyBytes)
        return Answer(server, connection, TooLarge(connection, method, url));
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
  if (pending->discarded > 0) return Answer(server, connection, TooLarge(connection, method, url));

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
  request.client = ClientOf(connection);
  return Answer(server, connection, server->service().Handle(request));
}

// The request is over, answered or not: the connection waits for the next.
void Completed(void* cls, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
  auto* pending = static_cast<Pending*>(*state);
  if (pending && pending->counted) static_cast<HttpServer*>(cls)->RequestEnded();
  delete pending;
  *state = nullptr;
  if (ConnectionTable::Connection* entry = Entry(connection)) {
    Connections& connections = static_cast<HttpServer*>(cls)->connections();
    const std::lock_guard lock(connections.mutex);
    connections.table.Answered(entry, connections.Now());
  }
}

void Log(void*, const char* format, va_list args) {
  char line[512];
  // A longer message is cut to 511 characters and the closing zero.
  std::vsnprintf(line, sizeof line, format, args);
  QByteArray text(line);
  qCDebug(lcCup).noquote() << "http:" << text.trimmed();
}

// A listening socket for "HOST:PORT", "[V6]:PORT".
int Listen(const QString& address, std::uint16_t* port) {
  // The last colon, because an IPv6 host has its own: [::1]:8080 splits into [::1] and 8080, and
  // the brackets are then taken off.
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
  // Takes the first address that can be bound, so a name with several addresses still gets one
  // socket.
  for (const addrinfo* a = found; a; a = a->ai_next) {
    // Not inherited by programs started with exec, and non-blocking so that a thread does not hang
    // in accept when another has already taken the connection.
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Keeps the IPv6 socket off IPv4, so a separate IPv4 socket can use the same port.
    if (a->ai_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, 1024) == 0) {
      sockaddr_storage bound{};
      socklen_t length = sizeof bound;
      // With port 0 the system chooses, so the real port has to be asked for after bind.
      getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
      *port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
      return fd;
    }
    // Read before close, which may change errno.
    failure = std::strerror(errno);
    close(fd);
  }
  throw ServerError("cannot listen on " + address.toStdString() + ": " + failure);
}

// The table's rules from the server's limits. The spare slots, kept free
// by closing the longest waiting, are enough for one connection of each
// thread at once, and a sixteenth of the table.
ConnectionRules Rules(const ServerLimits& limits) {
  ConnectionRules rules;
  rules.connections = limits.connections;
  rules.perClient = limits.connectionsPerClient;
  rules.requestMs = static_cast<std::int64_t>(limits.requestTimeoutSeconds) * 1000;
  rules.spare = std::max(std::max(1u, limits.threads), limits.connections / 16);
  return rules;
}

}  // namespace

HttpServer::Connections::Connections(const ServerLimits& l) : limits(l), table(Rules(l)) {}

void HttpServer::Connections::Shut(const ConnectionTable::ToClose& closing, const char* kind,
                                   const QString& why) {
  shutdown(closing.socket, SHUT_RDWR);
  WarnLimit(kind, why);
}

void HttpServer::Connections::Watch() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    const std::int64_t now = Now();
    table.CloseOverdue(now, [this](const ConnectionTable::ToClose& closing) {
      Shut(closing, "request deadline",
           QStringLiteral("closed a connection from %1: no whole request within %2 s")
               .arg(QString::fromLatin1(closing.client))
               .arg(limits.requestTimeoutSeconds));
    });
    // Until the first deadline, or a second. A connection that comes
    // meanwhile has a later deadline.
    const std::int64_t until = std::min(table.NextDeadline().value_or(now + 1000), now + 1000);
    wake.wait_for(lock, std::chrono::milliseconds(std::max<std::int64_t>(1, until - now)));
  }
}

void HttpServer::Connections::StopWatching() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  if (watcher.joinable()) watcher.join();
}

HttpServer::HttpServer(Service& service, ServerLimits limits)
    : service_(service), limits_(limits), connections_(std::make_unique<Connections>(limits)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(const QString& address) {
  const int fd = Listen(address, &port_);
  // ITC: the threads can be told to stop listening (MHD_quiesce_daemon).
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG | MHD_USE_ITC;
  Connections* connections = connections_.get();
  // One option and its values a line. The connections are counted by the
  // table, per client as the rate limits count them, not by
  // libmicrohttpd's count per address.
  // clang-format off
  daemon_ = MHD_start_daemon(flags, 0, &Admit, connections, &Access, this,
      MHD_OPTION_EXTERNAL_LOGGER, &Log, nullptr,  // first, so that it sees every message
      MHD_OPTION_LISTEN_SOCKET, fd,
      MHD_OPTION_THREAD_POOL_SIZE, std::max(1u, limits_.threads),
      MHD_OPTION_CONNECTION_LIMIT, limits_.connections,
      MHD_OPTION_CONNECTION_TIMEOUT, limits_.idleTimeoutSeconds,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.headerBytes,
      MHD_OPTION_NOTIFY_CONNECTION, &Notify, connections,
      MHD_OPTION_NOTIFY_COMPLETED, &Completed, this,
      MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_END);
  // clang-format on
  if (!daemon_) {
    close(fd);
    throw ServerError("the HTTP server did not start on " + address.toStdString());
  }
  connections->watcher = std::thread([connections] { connections->Watch(); });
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
  if (!daemon_) {
    connections_->StopWatching();
    return 0;
  }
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
  connections_->StopWatching();
  MHD_stop_daemon(daemon_);
  daemon_ = nullptr;
  return cut;
}

}  // namespace cup
