#include "runtime/schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/script_error.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane {
namespace {

using testing::ExecSql;
using testing::QueryValue;

class SchemaTest : public ::testing::Test {
 protected:
  bool Refused(const std::string& sql) {
    try {
      ExecSql(site_, sql);
    } catch (const ScriptError&) {
      return true;
    }
    return false;
  }
  std::string Repeat(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
  }

  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "site.db", SchemaDatabase::kSite);
};

TEST_F(SchemaTest, EachDatabaseGetsItsOwnTables) {
  const std::string tables =
      "select group_concat(name) from (select name from sqlite_schema "
      "where type='table' and name not like 'sqlite%' and name not like '%trigram%' "
      "order by name)";
  EXPECT_EQ(CStr(QueryValue(site_, tables)),
            "admin,alphabetical,db,gather_id_web,gather_list_web,sort");
  const std::string keyword =
      testing::MakeDatabase(dir_.path(), "keyword.db", SchemaDatabase::kKeyword);
  EXPECT_EQ(CStr(QueryValue(keyword, tables)), "keyword");
  // With the aids: the id indexes and one trigram index per searched text.
  const std::string aids =
      "select group_concat(name) from (select name from sqlite_schema where name in "
      "('db_id', 'db_id_title', 'db_title_trigram', 'db_content_trigram', 'db_url_trigram', "
      "'keyword_id', 'keyword_keyword_trigram') order by name)";
  EXPECT_EQ(CStr(QueryValue(site_, aids)),
            "db_content_trigram,db_id,db_id_title,db_title_trigram,db_url_trigram");
  EXPECT_EQ(CStr(QueryValue(keyword, aids)), "keyword_id,keyword_keyword_trigram");
  EXPECT_EQ(CStr(QueryValue(site_, "PRAGMA user_version")), "1");
  EXPECT_NE(SchemaSql().find("CREATE TABLE keyword"), std::string_view::npos);
  EXPECT_THROW(CreateDatabaseFile(site_, SchemaDatabase::kSite), ScriptError);
}

TEST_F(SchemaTest, ValuesOfTheWrongTypeOrLengthAreRefused) {
  EXPECT_TRUE(Refused("insert into sort (sort, sort_id) values ('x', 'abc')"));
  EXPECT_TRUE(Refused("insert into sort (sort, alphabetical_id) values ('x', 1.5)"));
  EXPECT_FALSE(Refused("insert into sort (sort, sort_id, alphabetical_id) values ('x', '0', 2)"));
  EXPECT_TRUE(Refused("insert into db (click) values ('many')"));
  EXPECT_TRUE(Refused("insert into db (time) values ('2026/12/8')"));
  // Limits count characters, not bytes.
  EXPECT_FALSE(Refused("insert into db (title, content, url, source_url) values ('" +
                       Repeat("题", 100) + "', '" + Repeat("述", 150) + "', '" + Repeat("u", 255) +
                       "', '" + Repeat("s", 255) + "')"));
  EXPECT_TRUE(Refused("insert into db (title) values ('" + Repeat("题", 101) + "')"));
  EXPECT_TRUE(Refused("insert into db (content) values ('" + Repeat("c", 151) + "')"));
  EXPECT_TRUE(Refused("insert into db (url) values ('" + Repeat("u", 256) + "')"));
  EXPECT_TRUE(Refused("insert into admin (password) values ('" + Repeat("0", 17) + "')"));
}

TEST_F(SchemaTest, TextComparesWithoutLetterCaseButTheDigestExactly) {
  ExecSql(site_, "insert into admin (username, password) values ('Admin', 'abcdef0123456789')");
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from admin where username='aDMIN'")), 1);
  EXPECT_EQ(CLng(QueryValue(site_, "select count(*) from admin where password='ABCDEF0123456789'")),
            0);
}

TEST_F(SchemaTest, FrequentLookupsUseAnIndex) {
  const std::pair<const char*, const char*> cases[] = {
      {"select id,url from db where url = ?", "db_url"},
      {"select * from admin where username=?", "admin_username"},
  };
  for (const auto& [sql, index] : cases) {
    const std::vector<Variant> param{Variant("x")};
    auto rs = testing::Connect(site_)->Execute(std::string("explain query plan ") + sql, param);
    const std::string plan = CStr(rs->Value("detail"));
    EXPECT_NE(plan.find(index), std::string::npos) << sql << ": " << plan;
  }
}

}  // namespace
}  // namespace brisvane
