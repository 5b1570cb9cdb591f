// Page tests of the gathering test and run pages: the installed component,
// an in-memory host on a temporary site with a real site database, and a
// fixture web server on 127.0.0.1 that plays the gathered site.
#ifndef BRISVANE_TESTS_GATHERING_RUN_FIXTURE_H_
#define BRISVANE_TESTS_GATHERING_RUN_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/encoding.h"
#include "frame/global.h"
#include "frame/site_settings.h"
#include "gathering/run_pages.h"
#include "platform/code_page.h"
#include "tests/support/fake_host.h"
#include "tests/support/fixture_web_server.h"
#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

// Like the real host, the server URL-encodes in the response's code page,
// which GBToUTF8 switches to UTF-8.
class GatheringServer : public FakeServer {
 public:
  GatheringServer(std::string root, const FakeHost* host)
      : FakeServer(std::move(root), "admin", host->session.get()), host_(host) {}
  std::string URLEncode(std::string_view text) const override {
    return UrlEncode(text, host_->response->code_page);
  }
  ObjectRef CreateObject(std::string_view prog_id) override {
    if (before_create) before_create(prog_id);
    return FakeServer::CreateObject(prog_id);
  }

  // Runs before each object is created; it may raise.
  std::function<void(std::string_view prog_id)> before_create;

 private:
  const FakeHost* host_;
};

// A list rule's values by name, as the include file hands them over.
struct ListRule {
  std::map<std::string, std::string> values;
  std::string& operator[](const std::string& name) { return values[name]; }
};

class GatheringRunTest : public PageFixture {
 protected:
  GatheringRunTest() {
    db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite);
    server_ = std::make_shared<GatheringServer>(site_, &host_);
    host_.server = server_;
  }
  void SetUp() override {
    LogIn();
    Bind();
  }

  // A further request of the same session, with the given query.
  void NextRequest(const std::vector<std::pair<std::string, std::string>>& query = {}) {
    global::ClearLastPageObject();
    scope_.reset();
    host_.NextRequest();
    for (const auto& [name, value] : query) host_.request->query.Add(name, value);
    Bind();
  }
  // The query of a chaining or completion address, decoded as the host
  // decodes the next request (in the session's code page).
  void FollowAddress(const std::string& address) {
    std::vector<std::pair<std::string, std::string>> query;
    const size_t q = address.find('?');
    std::string rest = q == std::string::npos ? "" : address.substr(q + 1);
    while (!rest.empty()) {
      const size_t amp = rest.find('&');
      const std::string pair = rest.substr(0, amp);
      const size_t eq = pair.find('=');
      query.emplace_back(
          PercentDecode(pair.substr(0, eq)),
          codepage::Decode(PercentDecode(pair.substr(eq + 1)), host_.session->code_page));
      rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    }
    NextRequest(query);
  }

  template <size_t N>
  static std::vector<Variant> Arguments(const std::array<std::string_view, N>& names,
                                        std::map<std::string, std::string> values) {
    std::vector<Variant> args = Settings();
    for (std::string_view name : names) args.emplace_back(values[std::string(name)]);
    return args;
  }
  int32_t RunListPage(int number, const ListRule& rule) {
    auto page = Create(number);
    return HostCall(*page, "InitFunction1", Arguments(gathering::kListRuleValueNames, rule.values));
  }
  int32_t RunIdPage(int number, std::map<std::string, std::string> rule) {
    auto page = Create(number);
    return HostCall(*page, "InitFunction1",
                    Arguments(gathering::kIdRuleValueNames, std::move(rule)));
  }

  // The address a chaining or completion script replaces the page with.
  std::string ReplacedBy() const {
    const std::string mark = "location.replace('";
    const size_t at = Body().rfind(mark);
    if (at == std::string::npos) return "";
    const size_t from = at + mark.size();
    return Body().substr(from, Body().find('\'', from) - from);
  }

  std::shared_ptr<GatheringServer> server_;
  std::string db_;
  FixtureWebServer web_;

 private:
  void Bind() {
    host_.context->items["Server"] = server_;
    scope_ = host_.Bind();
  }
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_GATHERING_RUN_FIXTURE_H_
