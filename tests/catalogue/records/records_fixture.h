// Page tests of the keyword and video record pages: the installed
// component, an in-memory host on a temporary site, and real site and
// keyword databases made from the schema.
#ifndef BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_
#define BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_

#include <string>
#include <utility>
#include <vector>

#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane::testing {

class RecordPagesTest : public PageFixture {
 protected:
  RecordPagesTest() {
    site_db_ = MakeDatabase(site_, "data/site.db", SchemaDatabase::kSite);
    keyword_db_ = MakeDatabase(site_, "data/keyword.db", SchemaDatabase::kKeyword);
  }
  void SetUp() override {
    PageFixture::SetUp();
    LogIn();
  }

  void Query(std::string name, std::string value) {
    host_.request->query.Add(std::move(name), std::move(value));
  }
  void Form(std::string name, std::string value) {
    host_.request->form.Add(std::move(name), std::move(value));
  }

  // Runs blocks 1..blocks as the host page does: the settings, with the
  // databases this fixture made, to the first, stopping at the
  // end-of-response signal. The number of the error that reached the host
  // page (0 when every block returned).
  int32_t RunPage(int number, int blocks) {
    std::vector<Variant> settings = Settings();
    settings[2] = "data/site.db";
    settings[3] = "data/save.db";
    settings[4] = "data/keyword.db";
    return RunPageBlocks(number, static_cast<size_t>(blocks), std::move(settings));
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

  std::string ReturnAddress() const { return CStr(host_.session->Get("url")); }
  static int Occurrences(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
  }

  std::string site_db_;
  std::string keyword_db_;
};

}  // namespace brisvane::testing

#endif  // BRISVANE_TESTS_CATALOGUE_RECORDS_RECORDS_FIXTURE_H_
