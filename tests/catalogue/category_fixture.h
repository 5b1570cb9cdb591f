// Page tests of the category and publishing pages: the installed component,
// an in-memory host on a temporary site with a logged-in administrator, and
// a real site database made from the schema.
#ifndef BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_
#define BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_

#include <string>
#include <utility>
#include <vector>

#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

class CategoryPageTest : public PageFixture {
 protected:
  CategoryPageTest() { db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite); }
  void SetUp() override {
    PageFixture::SetUp();
    LogIn();
  }

  static std::vector<Variant> Settings(Variant source_show = 1) {
    std::vector<Variant> settings = PageFixture::Settings();
    settings[0] = "Video Site";
    settings[5] = std::move(source_show);
    return settings;
  }

  // Runs blocks 1..n of a page as its host page does, the settings to the
  // first, stopping at the end-of-response signal. Returns the number of
  // the error that reached the host page (0 when every block returned).
  // The page object stays in page_ for the test to look at.
  int32_t RunPage(int number, int blocks, Variant source_show = 1) {
    return RunPageBlocks(number, static_cast<size_t>(blocks), Settings(std::move(source_show)));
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

  std::string ReturnAddress() const { return CStr(host_.session->Get("url")); }

  std::string db_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_CATALOGUE_CATEGORY_FIXTURE_H_
