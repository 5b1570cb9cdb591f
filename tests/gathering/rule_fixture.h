// Page tests of the gathering rule pages: the installed component, an
// in-memory host on a temporary site with an administrator logged in, and a
// real site database made from the schema.
#ifndef BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_
#define BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

class RulePageTest : public PageFixture {
 protected:
  RulePageTest() {
    std::filesystem::create_directories(site_ + "/admin/template");
    db_ = MakeDatabase(site_, "data/site.mdb", SchemaDatabase::kSite);
  }
  void SetUp() override {
    PageFixture::SetUp();
    LogIn();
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
    Page& page = NewPage(number);
    return RunBlocks(page, page.page_class().blocks.size(), Settings());
  }

  // A stored column of a rule; "Empty" when there is no such rule.
  Variant Stored(const char* table, int id, const std::string& column) {
    return QueryValue(db_, "select " + column + " from " + table + " where id=?", {id});
  }
  // The text of a stored value, "(null)" for Null.
  static std::string TextOrNull(const Variant& v) { return v.IsNull() ? "(null)" : CStr(v); }
  int64_t Count(const char* table) {
    return CLng(QueryValue(db_, std::string("select count(*) from ") + table));
  }

  std::string db_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_GATHERING_RULE_FIXTURE_H_
