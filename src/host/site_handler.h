// What the host answers to one request, apart from the transport: static
// files from the site folder, host pages through the runner with the
// request's session, and the refusals.
#ifndef BRISVANE_HOST_SITE_HANDLER_H_
#define BRISVANE_HOST_SITE_HANDLER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "host/host_options.h"
#include "host/host_page_runner.h"
#include "host/http_host_objects.h"
#include "host/login_throttle.h"
#include "host/session_store.h"
#include "host/site_folder.h"

namespace brisvane::host {

// A reply whose body is either in memory or an open file to send.
struct HandlerReply {
  Reply reply;
  int file_fd = -1;  // owned by the receiver when >= 0
  uint64_t file_size = 0;
};

class SiteHandler {
 public:
  explicit SiteHandler(const HostOptions& options);

  // Serves one request on the calling thread; a host page runs here, to
  // its end, with its session held by this request alone.
  HandlerReply Handle(RequestInfo info);

  SessionStore& sessions() { return sessions_; }
  LoginThrottleTable& login_throttle() { return login_throttle_; }

 private:
  HandlerReply ServeHostPage(RequestInfo info, const std::string& relative_path);
  // A file opened for this request; closed unless handed on.
  struct OpenFile {
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept : fd(std::exchange(other.fd, -1)), st(other.st) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile();
    int fd = -1;
    struct stat st {};
  };
  HandlerReply ServeStatic(OpenFile file, const std::string& content_type);
  // A directory: its default page, or a redirect to the address with "/".
  HandlerReply ServeDirectory(RequestInfo info, const std::string& relative_path);
  std::shared_ptr<SessionData> SessionOf(const RequestInfo& info, bool* created);

  const HostOptions options_;
  SessionStore sessions_;
  HostPageRunner runner_;
  SiteFolder folder_;
  std::shared_ptr<SharedApplication> application_;
  LoginThrottleTable login_throttle_;
};

// A plain-text answer with a status.
HandlerReply TextReply(int status, std::string text);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_HANDLER_H_
