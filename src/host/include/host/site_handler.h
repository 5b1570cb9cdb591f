// What the host answers to one request, apart from the transport: static
// files from the site folder, host pages through the runner with the
// request's session, and the refusals. Routing runs on the server's
// connection threads; host pages run on the page workers.
#ifndef BRISVANE_HOST_SITE_HANDLER_H_
#define BRISVANE_HOST_SITE_HANDLER_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/host_options.h"
#include "host/host_page_runner.h"
#include "host/http_host_objects.h"
#include "host/login_throttle.h"
#include "host/session_store.h"
#include "host/site_folder.h"
#include "host/static_file_cache.h"

namespace brisvane::host {

// A reply whose body is in memory, kept bytes shared with the static file
// cache, or an open file to send.
struct HandlerReply {
  Reply reply;
  std::shared_ptr<const std::string> kept_body;  // the body, when set
  int file_fd = -1;                              // owned by the receiver when >= 0
  uint64_t file_size = 0;
};

// Where a request goes: an answer ready now, or a host page to run.
struct Route {
  std::optional<HandlerReply> reply;
  std::string page;  // the host page's path in the site, when no reply
};

class SiteHandler {
 public:
  explicit SiteHandler(const HostOptions& options);

  // Answers static files, folders and refusals at once; never runs a page.
  Route Prepare(const RequestInfo& info);
  // The session of a request: the live one among the session cookies it
  // carries, else a new one (`created`).
  std::shared_ptr<SessionData> SessionOf(const RequestInfo& info, bool* created);
  // Runs a host page to its end for the request, in its session, whose
  // turn it must be.
  HandlerReply RunPage(RequestInfo info, const std::string& page,
                       std::shared_ptr<SessionData> session, bool created);

  SessionStore& sessions() { return sessions_; }
  LoginThrottleTable& login_throttle() { return login_throttle_; }

 private:
  // A file opened for this request; closed unless handed on.
  struct OpenFile {
    OpenFile() = default;
    OpenFile(OpenFile&& other) noexcept : fd(std::exchange(other.fd, -1)), st(other.st) {}
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile();
    int fd = -1;
    struct stat st {};
  };
  // A static file from the kept copy, if it is still the file on disk.
  std::optional<HandlerReply> ServeKept(const std::string& relative_path);
  HandlerReply ServeStatic(const std::string& relative_path, OpenFile file,
                           const std::string& content_type);
  // A directory: its default page, or a redirect to the address with "/".
  Route ServeDirectory(const RequestInfo& info, const std::string& relative_path);

  const HostOptions options_;
  SessionStore sessions_;
  HostPageRunner runner_;
  SiteFolder folder_;
  StaticFileCache static_files_;
  std::shared_ptr<SharedApplication> application_;
  LoginThrottleTable login_throttle_;
};

// A plain-text answer with a status.
HandlerReply TextReply(int status, std::string text);
// The values of every cookie called `name`, in the order sent, from all
// of a request's Cookie headers.
std::vector<std::string> CookieValues(const HeaderList& headers, std::string_view name);

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_SITE_HANDLER_H_
