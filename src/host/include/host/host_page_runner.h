// Runs a host page for one request, keeping the host-page contract: create
// the page object by the class of the page directive (inside the request's
// call scope, so that its creation binds this request's host objects), put
// properties and call blocks as the statements say, writing the static
// HTML between, stop at the end-of-response signal, release the object.
#ifndef BRISVANE_HOST_HOST_PAGE_RUNNER_H_
#define BRISVANE_HOST_HOST_PAGE_RUNNER_H_

#include <memory>
#include <string>

#include "frame/host_objects.h"
#include "host/host_page_cache.h"

namespace brisvane::host {

struct RunOutcome {
  enum class Status {
    kDone,          // ran to its end
    kEnded,         // a block ended the response
    kSyntaxError,   // the page could not be parsed; nothing ran
    kRuntimeError,  // a statement of the host page failed
  };
  Status status = Status::kDone;
  std::string message;  // for the errors: "admin/x.asp, line 4: ..."
};

class HostPageRunner {
 public:
  HostPageRunner(std::string site_root, int ansi_code_page)
      : cache_(std::move(site_root), ansi_code_page) {}

  // Runs the page `relative_path` (from the site root) with the host
  // objects that `context` holds (its Request and Response are used for
  // Select Case and the static HTML).
  RunOutcome Run(const std::string& relative_path, const std::shared_ptr<ObjectContext>& context);

 private:
  HostPageCache cache_;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HOST_PAGE_RUNNER_H_
