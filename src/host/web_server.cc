#include "host/web_server.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "connection_deadlines.h"
#include "host/site_handler.h"
#include "listen_socket.h"
#include "page_workers.h"

namespace brisvane::host {
namespace {

using Clock = std::chrono::steady_clock;

// The state of one request, from its request line to its completion.
struct Pending {
  enum class Stage { kReading, kRunning, kAnswered };
  std::string raw_uri;
  std::string method;  // kept for the access log: `info` moves on
  std::string remote_addr;
  RequestInfo info;
  bool started = false;
  bool too_large = false;
  Stage stage = Stage::kReading;
  HandlerReply answer;    // a page's, once kAnswered
  const char* note = "";  // for the access log
  ConnectionDeadlines::Watch* watch = nullptr;
  Clock::time_point begin = Clock::now();
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding of a path: "+" stays itself there.
std::string DecodePath(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string AddressText(const sockaddr* addr) {
  if (!addr) return {};
  char host[NI_MAXHOST] = {};
  const socklen_t len = addr->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
  if (getnameinfo(addr, len, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return {};
  return host;
}

MHD_Result CollectHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
  static_cast<HeaderList*>(cls)->emplace_back(key ? key : "", value ? value : "");
  return MHD_YES;
}

ConnectionDeadlines::Watch* WatchOf(MHD_Connection* c) {
  const MHD_ConnectionInfo* ci = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
  return ci ? static_cast<ConnectionDeadlines::Watch*>(ci->socket_context) : nullptr;
}

void ReleaseKept(void* held) { delete static_cast<std::shared_ptr<const std::string>*>(held); }

HandlerReply Busy() {
  HandlerReply r = TextReply(503, "Service Unavailable");
  r.reply.headers.emplace_back("Retry-After", "2");
  return r;
}

}  // namespace

struct WebServer::Impl {
  explicit Impl(const HostOptions& o)
      : options(o),
        handler(o),
        deadlines(std::chrono::seconds(o.header_timeout_seconds),
                  std::chrono::seconds(o.body_timeout_seconds)),
        workers(o.page_workers, o.session_queue_limit) {}

  HostOptions options;
  SiteHandler handler;
  ConnectionDeadlines deadlines;
  PageWorkers workers;  // after `handler`: its jobs use it, so it goes first
  MHD_Daemon* daemon = nullptr;
  uint16_t port = 0;
  // Suspended connections, each waiting for a page: the server may only
  // stop once every one has been resumed.
  std::mutex stop_mutex;
  std::condition_variable all_resumed;
  size_t suspended = 0;
  bool stopping = false;

  static void* OnUri(void*, const char* uri, MHD_Connection*) {
    auto* p = new Pending;
    p->raw_uri = uri ? uri : "";
    return p;
  }

  static void OnCompleted(void* cls, MHD_Connection* c, void** con_cls,
                          MHD_RequestTerminationCode) {
    delete static_cast<Pending*>(*con_cls);
    *con_cls = nullptr;
    static_cast<Impl*>(cls)->deadlines.AwaitHeaders(WatchOf(c));  // of the next request
  }

  static void OnConnection(void* cls, MHD_Connection* c, void** socket_context,
                           MHD_ConnectionNotificationCode code) {
    auto* self = static_cast<Impl*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      self->deadlines.Untrack(static_cast<ConnectionDeadlines::Watch*>(*socket_context));
      *socket_context = nullptr;
      return;
    }
    const MHD_ConnectionInfo* ci = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (ci) *socket_context = self->deadlines.Track(ci->connect_fd);
  }

  static MHD_Result OnRequest(void* cls, MHD_Connection* c, const char*, const char* method,
                              const char*, const char* data, size_t* size, void** con_cls) {
    auto* self = static_cast<Impl*>(cls);
    auto* p = static_cast<Pending*>(*con_cls);
    if (!p) return MHD_NO;
    if (!p->started) return self->Begin(c, method, p);
    if (*size != 0) return self->Receive(data, size, p);
    if (p->stage == Pending::Stage::kAnswered) return self->Send(c, p, std::move(p->answer));
    ConnectionDeadlines::AwaitNothing(p->watch);
    if (p->too_large) return self->Send(c, p, TextReply(413, "Payload Too Large"));
    Route route = self->handler.Prepare(p->info);
    if (route.reply) return self->Send(c, p, std::move(*route.reply));
    return self->StartPage(c, p, std::move(route.page));
  }

  MHD_Result Begin(MHD_Connection* c, const char* method, Pending* p) {
    p->started = true;
    p->watch = WatchOf(c);
    deadlines.AwaitBody(p->watch);
    RequestInfo& info = p->info;
    info.method = method ? method : "";
    const size_t q = p->raw_uri.find('?');
    info.path = DecodePath(std::string_view(p->raw_uri).substr(0, q));
    if (q != std::string::npos) info.query = p->raw_uri.substr(q + 1);
    MHD_get_connection_values(c, MHD_HEADER_KIND, &CollectHeader, &info.headers);
    if (const auto* ci = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS)) {
      info.remote_addr = AddressText(ci->client_addr);
    }
    info.server_port = std::to_string(port);
    p->method = info.method;
    p->remote_addr = info.remote_addr;
    // Uploads are taken as sent: no decompression of request bodies.
    if (!info.Header("Content-Encoding").empty()) {
      return Send(c, p, TextReply(415, "Unsupported Media Type"));
    }
    const std::string length = info.Header("Content-Length");
    unsigned long long declared = 0;
    if (!length.empty() &&
        std::from_chars(length.data(), length.data() + length.size(), declared).ec == std::errc() &&
        declared > options.max_body_bytes) {
      return Send(c, p, TextReply(413, "Payload Too Large"));
    }
    return MHD_YES;
  }

  MHD_Result Receive(const char* data, size_t* size, Pending* p) {
    if (p->too_large || p->info.body.size() + *size > options.max_body_bytes) {
      // A body without a length that grows past the bound: the rest is
      // read and dropped (the body deadline bounds how long), then answered
      // with 413, as a declared length would be.
      p->too_large = true;
      p->info.body.clear();
      p->info.body.shrink_to_fit();
    } else {
      p->info.body.append(data, *size);
    }
    *size = 0;
    return MHD_YES;
  }

  // Hands the request to the page workers in its session's turn; the
  // connection sleeps meanwhile and its thread serves others.
  MHD_Result StartPage(MHD_Connection* c, Pending* p, std::string page) {
    bool created = false;
    std::shared_ptr<SessionData> session = handler.SessionOf(p->info, &created);
    {
      std::lock_guard lock(stop_mutex);
      if (stopping) return Send(c, p, Busy());
      ++suspended;
    }
    p->stage = Pending::Stage::kRunning;
    MHD_suspend_connection(c);
    auto job = [this, c, p, session, created, page = std::move(page)] {
      try {
        p->answer = handler.RunPage(std::move(p->info), page, session, created);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "host page failure: %s\n", e.what());
        p->answer = TextReply(500, "Internal Server Error");
      }
      Resume(c, p);
    };
    if (!workers.Run(session, std::move(job))) {
      p->answer = Busy();
      p->note = " (session queue full)";
      Resume(c, p);
    }
    return MHD_YES;
  }

  // The answer is in `p`; the connection's thread sends it. `p` belongs to
  // that thread again from here on.
  void Resume(MHD_Connection* c, Pending* p) {
    p->stage = Pending::Stage::kAnswered;
    MHD_resume_connection(c);
    std::lock_guard lock(stop_mutex);
    if (--suspended == 0) all_resumed.notify_all();
  }

  MHD_Result Send(MHD_Connection* c, Pending* p, HandlerReply r) {
    MHD_Response* resp = nullptr;
    size_t bytes = r.reply.body.size();
    if (r.kept_body) {
      // MHD sends from the shared bytes and lets them go once done.
      auto* held = new std::shared_ptr<const std::string>(std::move(r.kept_body));
      bytes = (*held)->size();
      resp = MHD_create_response_from_buffer_with_free_callback_cls(
          bytes, const_cast<char*>((*held)->data()), &ReleaseKept, held);
      if (!resp) delete held;
    } else if (r.file_fd >= 0) {
      resp = MHD_create_response_from_fd64(r.file_size, r.file_fd);
      bytes = static_cast<size_t>(r.file_size);
      if (!resp) close(r.file_fd);
    } else {
      resp = MHD_create_response_from_buffer(r.reply.body.size(), r.reply.body.data(),
                                             MHD_RESPMEM_MUST_COPY);
    }
    if (!resp) return MHD_NO;
    for (const auto& [name, value] : r.reply.headers) {
      MHD_add_response_header(resp, name.c_str(), value.c_str());
    }
    const MHD_Result queued = MHD_queue_response(c, static_cast<unsigned>(r.reply.status), resp);
    MHD_destroy_response(resp);
    if (options.access_log) Log(*p, r.reply.status, bytes);
    return queued;
  }

  void Log(const Pending& p, int status, size_t bytes) const {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - p.begin).count();
    std::string uri = p.raw_uri;
    for (char& ch : uri) {
      if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
    }
    std::fprintf(stderr, "%s \"%s %s\" %d %zu %.1fms%s\n", p.remote_addr.c_str(), p.method.c_str(),
                 uri.c_str(), status, bytes, ms, p.note);
  }
};

WebServer::WebServer(const HostOptions& options) : impl_(std::make_unique<Impl>(options)) {}

WebServer::~WebServer() { Stop(); }

SiteHandler& WebServer::handler() { return impl_->handler; }

uint16_t WebServer::port() const { return impl_->port; }

bool WebServer::Start(std::string* error) {
  const HostOptions& o = impl_->options;
  // The socket is bound here rather than by MHD so that a failure comes
  // with its cause; MHD owns it from here on and closes it when it stops.
  const ListenSocket listening = OpenListenSocket(o.bind_address, o.port, error);
  if (listening.fd < 0) return false;
  unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ERROR_LOG | MHD_ALLOW_SUSPEND_RESUME;
  if (o.bind_address.find(':') != std::string::npos) flags |= MHD_USE_IPv6;
  impl_->daemon = MHD_start_daemon(
      flags, listening.port, nullptr, nullptr, &Impl::OnRequest, impl_.get(),
      MHD_OPTION_LISTEN_SOCKET, listening.fd, MHD_OPTION_THREAD_POOL_SIZE,
      static_cast<unsigned>(o.worker_threads ? o.worker_threads : 1), MHD_OPTION_CONNECTION_LIMIT,
      o.connection_limit, MHD_OPTION_PER_IP_CONNECTION_LIMIT, o.connections_per_address,
      MHD_OPTION_CONNECTION_TIMEOUT, o.idle_timeout_seconds, MHD_OPTION_NOTIFY_CONNECTION,
      &Impl::OnConnection, impl_.get(), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
      o.connection_memory_limit, MHD_OPTION_URI_LOG_CALLBACK, &Impl::OnUri, impl_.get(),
      MHD_OPTION_NOTIFY_COMPLETED, &Impl::OnCompleted, impl_.get(), MHD_OPTION_END);
  if (!impl_->daemon) {
    // Left open: whether MHD closed it on the way out is not known, and a
    // second close could hit a descriptor opened since.
    *error = "cannot serve on " + o.bind_address + ":" + std::to_string(listening.port);
    return false;
  }
  impl_->port = listening.port;
  return true;
}

void WebServer::Stop() {
  if (impl_->daemon) {
    {
      // Pages already handed over run to their end and are answered; new
      // ones get 503 meanwhile.
      std::unique_lock lock(impl_->stop_mutex);
      impl_->stopping = true;
      impl_->all_resumed.wait(lock, [this] { return impl_->suspended == 0; });
    }
    MHD_stop_daemon(impl_->daemon);
    impl_->daemon = nullptr;
  }
}

}  // namespace brisvane::host
