// The HTTP server of the host, on GNU libmicrohttpd in thread-pool mode
// with epoll. The connection threads read requests, serve static files and
// write answers; a host page runs on a page worker while its connection is
// suspended, in its session's turn (see page_workers.h).
#ifndef BRISVANE_HOST_WEB_SERVER_H_
#define BRISVANE_HOST_WEB_SERVER_H_

#include <cstdint>
#include <memory>
#include <string>

#include "host/host_options.h"

namespace brisvane::host {

class SiteHandler;

class WebServer {
 public:
  explicit WebServer(const HostOptions& options);
  ~WebServer();  // stops the server
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Starts listening; false with a reason when the address cannot be used.
  bool Start(std::string* error);
  // Waits for the requests being served, then closes every connection.
  void Stop();
  // The port listened on (the chosen one when the options said 0).
  uint16_t port() const;

  SiteHandler& handler();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_WEB_SERVER_H_
