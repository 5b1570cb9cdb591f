// Page tests of the category and publishing pages: the installed component,
// an in-memory host on a temporary site with a logged-in administrator, and
// a real site database made from the schema.
#ifndef BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_
#define BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "component/component.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

class CategoryPageTest : public ::testing::Test {
 protected:
  static constexpr const char* kAdminKey = "Brisvane_Admin";

  CategoryPageTest() {
    InstallComponent();
    std::filesystem::create_directories(site_ + "/admin");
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

  // A further request of the same session.
  void NextRequest() {
    page_.reset();
    global::ClearLastPageObject();
    scope_.reset();
    host_.NextRequest();
    scope_ = host_.Bind();
  }

  static std::vector<Variant> Settings(Variant source_show = 1) {
    return {"Video Site",
            "/",
            "data/site.mdb",
            "data/save.mdb",
            "data/keyword.mdb",
            source_show,
            1,
            kAdminKey,
            "q",
            "n",
            0,
            "w",
            "f"};
  }

  // Runs blocks 1..n of a page as its host page does, the settings to the
  // first, stopping at the end-of-response signal. Returns the number of
  // the error that reached the host page (0 when every block returned).
  // The page object stays in page_ for the test to look at.
  int32_t RunPage(int number, int blocks, Variant source_show = 1) {
    page_ = std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
    std::vector<Variant> settings = Settings(source_show);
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

  // Inserts a row and returns its id.
  int32_t AddCategory(const std::string& name, int32_t parent = 0, int32_t letter = 0) {
    ExecSql(db_, "insert into sort (sort, sort_id, alphabetical_id) values (?, ?, ?)",
            {Variant(name), Variant(parent), Variant(letter)});
    return LastId("sort");
  }
  int32_t AddLetter(const std::string& label) {
    ExecSql(db_, "insert into alphabetical (alphabetical) values (?)", {Variant(label)});
    return LastId("alphabetical");
  }
  int32_t LastId(const std::string& table) {
    return CLng(QueryValue(db_, "select max(id) from " + table));
  }
  int32_t Count(const std::string& sql) { return CLng(QueryValue(db_, sql)); }

  // The page's connection was closed and dropped.
  bool ConnectionDropped() const {
    const Variant& conn = page_->Prop("conn");
    return conn.IsObject() && !conn.AsObject();
  }

  const std::string& Body() const { return host_.response->body; }
  std::string ReturnAddress() const { return CStr(host_.session->Get("url")); }

  TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  std::string db_;
  FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
  std::shared_ptr<Page> page_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_
