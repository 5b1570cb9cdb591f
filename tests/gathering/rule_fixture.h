// Page tests of the gathering rule pages: the installed component, an
// in-memory host on a temporary site with an administrator logged in, and a
// real site database made from the schema.
#ifndef BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_
#define BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

class RulePageTest : public ::testing::Test {
 protected:
  static constexpr const char* kAdminKey = "Brisvane_Admin";

  RulePageTest() {
    InstallComponent();
    std::filesystem::create_directories(site_ + "/admin/template");
    db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite);
  }
  void SetUp() override {
    scope_ = host_.Bind();
    host_.session->Set(kAdminKey, Variant("admin"));
  }
  void TearDown() override {
    page_.reset();
    global::ClearLastPageObject();
    scope_.reset();
  }

  // A further request of the same session, with its own form and query.
  void NextRequest() {
    page_.reset();
    global::ClearLastPageObject();
    scope_.reset();
    host_.NextRequest();
    scope_ = host_.Bind();
  }
  void Post(const Fields& fields) {
    for (const auto& [name, value] : fields) host_.request->form.Add(name, value);
  }
  void Query(const Fields& fields) {
    for (const auto& [name, value] : fields) host_.request->query.Add(name, value);
  }

  // Runs every block of a page as its host page does, the settings to the
  // first, stopping at the end-of-response signal. Returns the number of
  // the error that reached the host page (0 when every block returned).
  int32_t RunPage(int number) {
    page_ = std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
    std::vector<Variant> settings = {"Site",
                                     "/",
                                     "data/site.mdb",
                                     "data/save.mdb",
                                     "data/keyword.mdb",
                                     1,
                                     1,
                                     kAdminKey,
                                     "q",
                                     "n",
                                     0,
                                     "w",
                                     "f"};
    const size_t blocks = page_->page_class().blocks.size();
    for (size_t n = 1; n <= blocks; ++n) {
      try {
        std::span<Variant> args;
        if (n == 1) args = settings;
        page_->Invoke("InitFunction" + std::to_string(n), args);
      } catch (const ScriptError& e) {
        return e.number();
      }
    }
    return 0;
  }

  const std::string& Body() const { return host_.response->body; }
  // A stored column of a rule; "Empty" when there is no such rule.
  Variant Stored(const char* table, int id, const std::string& column) {
    return QueryValue(db_, "select " + column + " from " + table + " where id=?", {id});
  }
  // The text of a stored value, "(null)" for Null.
  static std::string TextOrNull(const Variant& v) { return v.IsNull() ? "(null)" : CStr(v); }
  int64_t Count(const char* table) {
    return CLng(QueryValue(db_, std::string("select count(*) from ") + table));
  }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  std::string db_;
  FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
  std::shared_ptr<Page> page_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_
