// Pages opening their database through the real database layer: the
// connection text, which file each page opens, and the answer when the
// file cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "component/component.h"
#include "platform/ado.h"
#include "runtime/answers.h"
#include "runtime/global.h"
#include "runtime/object_factory.h"
#include "runtime/page.h"
#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
constexpr const char* kAdminKey = "Brisvane_Admin";

class DatabasePagesTest : public ::testing::Test {
 protected:
  DatabasePagesTest() {
    InstallComponent();
    fs::create_directories(site_ + "/admin");
  }
  void SetUp() override {
    global::ClearLastPageObject();
    scope_ = host_.Bind();
    host_.session->Set(kAdminKey, Variant("admin"));
  }
  void TearDown() override {
    global::ClearLastPageObject();
    scope_.reset();
  }

  void MakeDatabases() {
    testing::MakeDatabase(site_, "data/site.db", SchemaDatabase::kSite);
    testing::MakeDatabase(site_, "data/keyword.db", SchemaDatabase::kKeyword);
  }
  std::shared_ptr<Page> Create(int number) {
    return std::dynamic_pointer_cast<Page>(
        CreateObjectByProgId("Brisvane.Class" + std::to_string(number)));
  }
  static std::vector<Variant> Settings(const char* db = "data/site.db") {
    return {"Site", "/", db, "data/save.db", "data/keyword.db", 1, 1, kAdminKey, "q", "n",
            0,      "w", "f"};
  }
  static int32_t HostCall(Page& page, std::string_view name, std::vector<Variant> args = {}) {
    try {
      page.Invoke(name, args);
    } catch (const ScriptError& e) {
      return e.number();
    }
    return 0;
  }
  // Which database a page's open connection reaches.
  static std::string OpenedDatabase(Page& page) {
    auto conn = ObjectAs<ado::Connection>(page.Prop("conn"));
    EXPECT_TRUE(conn->IsOpen());
    auto rs = conn->Execute("select name from sqlite_schema where name in ('db', 'keyword')");
    return CStr(rs->Value("name"));
  }

  testing::TempDir dir_;
  std::string site_ = dir_.path() + "/site";
  testing::FakeHost host_{site_};
  std::unique_ptr<global::CallScope> scope_;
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
