// Pages opening their database through the real database layer: the
// connection text, which file each page opens, and the answer when the
// file cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/answers.h"
#include "frame/global.h"
#include "platform/ado.h"
#include "tests/support/page_fixture.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
using testing::kAdminKey;

class DatabasePagesTest : public testing::PageFixture {
 protected:
  void SetUp() override {
    global::ClearLastPageObject();
    PageFixture::SetUp();
    LogIn();
  }

  void MakeDatabases() {
    testing::MakeDatabase(site_, "data/site.db", SchemaDatabase::kSite);
    testing::MakeDatabase(site_, "data/keyword.db", SchemaDatabase::kKeyword);
  }
  static std::vector<Variant> Settings(const char* db = "data/site.db") {
    std::vector<Variant> settings = PageFixture::Settings();
    settings[2] = db;
    settings[3] = "data/save.db";
    settings[4] = "data/keyword.db";
    return settings;
  }
  // Which database a page's open connection reaches.
  static std::string OpenedDatabase(Page& page) {
    auto conn = ObjectAs<ado::Connection>(page.Prop("conn"));
    EXPECT_TRUE(conn->IsOpen());
    auto rs = conn->Execute("select name from sqlite_schema where name in ('db', 'keyword')");
    return CStr(rs->Value("name"));
  }
};

TEST_F(DatabasePagesTest, KeywordPagesOpenTheKeywordDatabaseAndTheOthersTheSiteOne) {
  MakeDatabases();
  const std::pair<int, const char*> cases[] = {
      {5, "db"}, {17, "db"}, {19, "db"}, {30, "db"}, {61, "db"}, {10, "keyword"}, {11, "keyword"}};
  for (const auto& [number, table] : cases) {
    SCOPED_TRACE(number);
    auto page = Create(number);
    ASSERT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
    ASSERT_EQ(HostCall(*page, "InitFunction2"), 0);
    EXPECT_EQ(OpenedDatabase(*page), table);
    const std::string file = std::string(table) == "db" ? "site.db" : "keyword.db";
    EXPECT_EQ(CStr(page->Prop("connstr")),
              "DBQ=" + site_ + "/data/" + file +
                  ";DefaultDir=;DRIVER={Microsoft Access Driver (*.mdb)};");
  }
  EXPECT_EQ(host_.response->body, "");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(DatabasePagesTest, ADatabaseThatCannotBeOpenedEndsThePageWithTheErrorTextOnly) {
  fs::create_directories(site_ + "/data");
  std::ofstream(site_ + "/data/notes.txt") << "no database here";
  // A missing file, the site folder itself (an empty setting), a folder, a
  // file that is no database.
  for (const char* db : {"data/site.db", "", "data", "data/notes.txt"}) {
    SCOPED_TRACE(db);
    host_.NextRequest();
    auto scope = host_.Bind();
    auto page = Create(19);
    ASSERT_EQ(HostCall(*page, "InitFunction1", Settings(db)), 0);
    EXPECT_EQ(HostCall(*page, "InitFunction2"), kEndResponseSignal);
    EXPECT_EQ(host_.response->body, kConnectErrorText);
    EXPECT_TRUE(host_.response->ended);
    EXPECT_EQ(page->Prop("conn").AsObject(), nullptr);
  }
  EXPECT_FALSE(fs::exists(site_ + "/data/site.db"));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(DatabasePagesTest, TheRecordAddFormPageGuardsConnectsAndShowsNothingOfItsOwn) {
  MakeDatabases();
  auto page = Create(19);  // db_add.asp
  EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  EXPECT_EQ(HostCall(*page, "InitFunction2"), 0);
  EXPECT_EQ(HostCall(*page, "InitFunction3"), 0);
  EXPECT_EQ(OpenedDatabase(*page), "db");
  EXPECT_EQ(host_.response->cache_control, "no-cache");
  EXPECT_EQ(host_.response->body, "");
  EXPECT_FALSE(host_.response->ended);
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(DatabasePagesTest, TheLoginPageConnectsInItsFirstBlock) {
  MakeDatabases();
  host_.session->Remove(kAdminKey);
  auto page = Create(18);  // login.asp: no guard
  EXPECT_EQ(HostCall(*page, "InitFunction1", Settings()), 0);
  EXPECT_EQ(OpenedDatabase(*page), "db");
  EXPECT_EQ(host_.response->body, "");
}

}  // namespace
}  // namespace brisvane
