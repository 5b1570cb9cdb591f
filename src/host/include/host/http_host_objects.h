// The request, session, server, application objects and the object context
// of one HTTP request (the response is in http_response.h).
#ifndef BRISVANE_HOST_HTTP_HOST_OBJECTS_H_
#define BRISVANE_HOST_HTTP_HOST_OBJECTS_H_

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "frame/host_objects.h"
#include "host/host_clock.h"
#include "host/http_response.h"
#include "host/request_values.h"
#include "host/session_store.h"
#include "platform/platform_objects.h"

namespace brisvane::host {

// What the transport knows about a request.
struct RequestInfo {
  std::string method;       // "GET", "POST", ...
  std::string path;         // percent-decoded, "/admin/login.asp"
  std::string query;        // raw, without "?"
  std::string remote_addr;  // from the socket
  std::string server_port;
  HeaderList headers;  // as sent
  std::string body;    // raw bytes

  // A header's value ("" when absent), name without regard to case.
  std::string Header(std::string_view name) const;
};

class HttpRequest : public Request {
 public:
  // `code_page` gives the code page in force when a value is read.
  HttpRequest(RequestInfo info, std::function<int()> code_page);

  const RequestCollection& QueryString() const override { return query_; }
  const RequestCollection& Form() const override { return form_; }
  std::string ServerVariables(std::string_view name) const override;

 private:
  RequestInfo info_;
  RequestValues query_;
  RequestValues form_;
};

class HttpSession : public Session {
 public:
  explicit HttpSession(std::shared_ptr<SessionData> data) : data_(std::move(data)) {}
  Variant Get(std::string_view name) const override;
  void Set(std::string_view name, const Variant& value) override;
  void Remove(std::string_view name) override;
  void Abandon() override { data_->abandoned = true; }
  void RenewId() override { data_->renew_id = true; }
  void SetCodePage(int32_t code_page) override;
  int32_t CodePage() const override { return data_->code_page; }

 private:
  std::shared_ptr<SessionData> data_;
};

// How long a page may run, and the host's failed-login counts: what every
// page's server object shares.
struct ServerLimits {
  int32_t script_timeout_seconds = 90;       // Server.ScriptTimeout at the start
  int32_t max_script_timeout_seconds = 600;  // the cap on any page's own setting
  LoginThrottle* throttle = nullptr;         // outlives every request
  PlatformSettings platform;                 // bounds of the objects pages create
  HostClock clock;                           // page time; empty: the steady clock
};

class HttpServer : public Server {
 public:
  // `page_folder` is the requesting page's folder relative to the root. The
  // page's clock starts here.
  HttpServer(std::string site_root, std::string page_folder,
             std::shared_ptr<const Response> response, const ServerLimits& limits)
      : site_root_(std::move(site_root)),
        page_folder_(std::move(page_folder)),
        response_(std::move(response)),
        limits_(limits),
        clock_(SteadyClockUnless(limits.clock)),
        script_timeout_(limits.script_timeout_seconds),
        started_(clock_()) {}

  std::string MapPath(std::string_view path) const override;
  ObjectRef CreateObject(std::string_view prog_id) override;
  std::string URLEncode(std::string_view text) const override;
  void SetScriptTimeout(int32_t seconds) override { script_timeout_ = seconds; }
  int32_t ScriptTimeout() const override { return script_timeout_; }
  int32_t ScriptTimeLimit() const override;
  bool ScriptTimedOut() const override;
  LoginThrottle* Throttle() override { return limits_.throttle; }

 private:
  std::string site_root_;
  std::string page_folder_;
  std::shared_ptr<const Response> response_;  // its code page is the one in force
  ServerLimits limits_;
  HostClock clock_;
  int32_t script_timeout_;
  std::chrono::steady_clock::time_point started_;
};

// Shared by every session and thread.
class SharedApplication : public Application {
 public:
  Variant Get(std::string_view name) const override;
  void Set(std::string_view name, const Variant& value) override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Variant> values_;  // keys in lower case
};

class RequestContext : public ObjectContext {
 public:
  ObjectRef Item(std::string_view name) const override;

  std::shared_ptr<Application> application;
  std::shared_ptr<Server> server;
  std::shared_ptr<Session> session;
  std::shared_ptr<Request> request;
  std::shared_ptr<Response> response;
};

}  // namespace brisvane::host

#endif  // BRISVANE_HOST_HTTP_HOST_OBJECTS_H_
