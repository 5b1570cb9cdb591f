// An in-memory server-page host for page tests: real implementations of the
// host-object interfaces that record what a page does (body, headers,
// session and application values), with MapPath over a temporary site
// folder. Bind() makes its objects the ones the next page object finds.
#ifndef BRISVANE_TESTS_SUPPORT_FAKE_HOST_H_
#define BRISVANE_TESTS_SUPPORT_FAKE_HOST_H_

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/global.h"
#include "frame/host_objects.h"
#include "platform/platform_objects.h"

namespace brisvane::testing {

class FakeCollection : public RequestCollection {
 public:
  void Add(std::string name, std::string value) {
    entries_.emplace_back(std::move(name), std::move(value));
  }
  std::string Item(std::string_view name) const override;
  int Count(std::string_view name) const override;
  std::string Item(std::string_view name, int index) const override;
  bool Has(std::string_view name) const override { return Count(name) > 0; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

class FakeRequest : public Request {
 public:
  const RequestCollection& QueryString() const override { return query; }
  const RequestCollection& Form() const override { return form; }
  std::string ServerVariables(std::string_view name) const override;

  FakeCollection query;
  FakeCollection form;
  std::map<std::string, std::string> server_variables{{"REMOTE_ADDR", "127.0.0.1"}};
};

class FakeResponse : public Response {
 public:
  void Write(std::string_view text) override;
  void BinaryWrite(std::string_view bytes) override;
  void End() override { ended = true; }
  bool Ended() const override { return ended; }
  void SetBuffer(bool b) override { buffer = b; }
  void SetContentType(std::string_view type) override { content_type = type; }
  void SetExpires(int32_t minutes) override;
  void SetExpiresAbsolute(DateValue when) override;
  void SetCacheControl(std::string_view value) override;
  void AddHeader(std::string_view name, std::string_view value) override;
  void SetCodePage(int32_t cp) override { code_page = cp; }
  int32_t CodePage() const override { return code_page; }

  // The header, as last set; "" when never set.
  std::string Header(std::string_view name) const;

  std::string body;  // text in UTF-8, binary writes as they came
  bool ended = false;
  bool buffer = true;
  std::string content_type = "text/html";
  int32_t code_page = 936;
  bool expires_set = false;
  int32_t expires = 0;
  bool expires_absolute_set = false;
  DateValue expires_absolute;
  std::string cache_control;
  std::vector<std::pair<std::string, std::string>> headers;
  // Headers are refused once output has been sent (unbuffered output, or
  // on demand by a test).
  bool refuse_headers = false;

 private:
  void CheckHeadersAllowed() const;
};

class FakeSession : public Session {
 public:
  Variant Get(std::string_view name) const override;
  void Set(std::string_view name, const Variant& value) override;
  void Remove(std::string_view name) override;
  void Abandon() override { abandoned = true; }
  void RenewId() override { ++renewals; }
  void SetCodePage(int32_t cp) override { code_page = cp; }
  int32_t CodePage() const override { return code_page; }
  bool Has(std::string_view name) const;

  std::map<std::string, Variant> values;  // keys in lower case
  int32_t code_page = 936;
  bool abandoned = false;
  int renewals = 0;
};

class FakeServer : public Server {
 public:
  FakeServer(std::string site_root, std::string page_folder, const FakeSession* session)
      : site_root_(std::move(site_root)), page_folder_(std::move(page_folder)), session_(session) {}
  std::string MapPath(std::string_view path) const override;
  ObjectRef CreateObject(std::string_view prog_id) override;
  std::string URLEncode(std::string_view text) const override;
  void SetScriptTimeout(int32_t s) override { script_timeout = s; }
  int32_t ScriptTimeout() const override { return script_timeout; }
  int32_t ScriptTimeLimit() const override { return std::min(script_timeout, max_script_timeout); }
  bool ScriptTimedOut() const override { return time_out && time_out(); }
  LoginThrottle* Throttle() override { return throttle; }

  int32_t script_timeout = 90;
  int32_t max_script_timeout = 600;
  // The page's time is up once this says so; never when unset.
  std::function<bool()> time_out;
  LoginThrottle* throttle = nullptr;  // none unless a test gives one
  PlatformSettings platform;          // the objects' bounds, as a host's options give them
  // The request's response, whose code page URLEncode uses as the host does.
  const Response* response = nullptr;

 private:
  std::string site_root_;
  std::string page_folder_;  // relative to the root, "admin" or "admin/inc"
  const FakeSession* session_;
};

class FakeApplication : public Application {
 public:
  Variant Get(std::string_view name) const override;
  void Set(std::string_view name, const Variant& value) override;
  std::map<std::string, Variant> values;  // keys in lower case
};

class FakeObjectContext : public ObjectContext {
 public:
  ObjectRef Item(std::string_view name) const override;
  std::map<std::string, ObjectRef> items;  // by exact name
};

// One request's host. The site folder is created by the caller (or use
// TempSite below); the requesting page lives in `page_folder` under it.
class FakeHost {
 public:
  explicit FakeHost(std::string site_root, std::string page_folder = "admin");

  // The request's objects become those of the current call on this thread
  // until the returned scope ends.
  std::unique_ptr<global::CallScope> Bind() const;

  // Starts a new request of the same session and application: fresh
  // request and response objects.
  void NextRequest();

  std::shared_ptr<FakeRequest> request;
  std::shared_ptr<FakeResponse> response;
  std::shared_ptr<FakeSession> session;
  std::shared_ptr<FakeServer> server;
  std::shared_ptr<FakeApplication> application;
  std::shared_ptr<FakeObjectContext> context;

 private:
  void FillContext();
  std::string site_root_;
  std::string page_folder_;
};

// A temporary folder removed with the object; also the error log's folder
// for this thread while it lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // The error log's lines (without CR LF); empty when there is no log.
  std::vector<std::string> LogLines() const;

 private:
  std::string path_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_SUPPORT_FAKE_HOST_H_
