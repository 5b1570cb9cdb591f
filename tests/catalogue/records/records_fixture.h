// Page tests of the keyword and video record pages: the installed
// component, an in-memory host on a temporary site, and real site and
// keyword databases made from the schema.
#ifndef BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_
#define BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

class RecordPagesTest : public ::testing::Test {
 protected:
  static constexpr const char* kAdminKey = "Brisvane_Admin";

  RecordPagesTest() {
    InstallComponent();
    std::filesystem::create_directories(site_ + "/admin");
    site_db_ = MakeDatabase(site_, "data/site.db", SchemaDatabase::kSite);
    keyword_db_ = MakeDatabase(site_, "data/keyword.db", SchemaDatabase::kKeyword);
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

  // A further request of the same session, with a fresh response.
  void NextRequest() {
    page_.reset();
    global::ClearLastPageObject();
    scope_.reset();
    host_.NextRequest();
    scope_ = host_.Bind();
  }
  void Query(std::string name, std::string value) {
    host_.request->query.Add(std::move(name), std::move(value));
  }
  void Form(std::string name, std::string value) {
    host_.request->form.Add(std::move(name), std::move(value));
  }

  // Runs blocks 1..blocks as the host page does: the settings to the
  // first, stopping at the end-of-response signal. The number of the error
  // that reached the host page (0 when every block returned).
  int32_t RunPage(int number, int blocks) {
    // The page before goes first: its end unbinds the thread's host objects.
    page_.reset();
    page_ = std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
    std::vector<Variant> settings = {"Site",
                                     "/",
                                     "data/site.db",
                                     "data/save.db",
                                     "data/keyword.db",
                                     1,
                                     1,
                                     kAdminKey,
                                     "q",
                                     "n",
                                     0,
                                     "w",
                                     "f"};
    for (int n = 1; n <= blocks; ++n) {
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

  void AddKeywords(int count) {
    for (int i = 1; i <= count; ++i) {
      ExecSql(keyword_db_, "insert into keyword (keyword, hot) values (?, ?)",
              {Variant("kw" + std::to_string(i)), Variant(int32_t{i * 10})});
    }
  }
  void AddRecord(const Variant& title, const Variant& url, const Variant& source_url = "src.com",
                 const Variant& content = "desc") {
    ExecSql(site_db_,
            "insert into db (title, content, url, source, source_url, time) values "
            "(?, ?, ?, 'Src', ?, '2026-12-08 09:05:03')",
            {title, content, url, source_url});
  }
  void AddRecords(int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      AddRecord(std::string("t").append(n), std::string("www.v.com/").append(n));
    }
  }
  // The number of rows of "table [where ...]".
  int32_t Rows(const std::string& db, const std::string& table_and_condition) {
    return CLng(QueryValue(db, "select count(*) from " + table_and_condition));
  }

  const std::string& Body() const { return host_.response->body; }
  std::string ReturnAddress() const { return CStr(host_.session->Get("url")); }
  static int Occurrences(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
  }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  std::string site_db_;
  std::string keyword_db_;
  FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
  std::shared_ptr<Page> page_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_
