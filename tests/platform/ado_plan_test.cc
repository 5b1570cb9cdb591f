// Which of the pages' statements the database layer runs another way, and
// the layout upgrade that gives an older file the indexes those ways need.
#include "platform/ado_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ado.h"
#include "runtime/schema.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"

namespace brisvane::ado {
namespace {

using testing::Connect;
using testing::ExecSql;
using testing::QueryValue;

class PlanTest : public ::testing::Test {
 protected:
  internal::Plan PlanOf(const std::string& sql, std::vector<Variant> params = {}) {
    return internal::PlanQuery(*conn_->database(), sql, params);
  }

  testing::TempDir dir_;
  std::string site_ = testing::MakeDatabase(dir_.path(), "site.db", SchemaDatabase::kSite);
  std::shared_ptr<Connection> conn_ = Connect(site_);
};

TEST_F(PlanTest, TheCandidatesOfAPatternComeFromTheTrigramsOfItsRuns) {
  ExecSql(site_,
          "insert into db (title) values ('ab电影x'), ('电影'), ('AB电'), ('Ébc'), ('q\"r')");
  const struct {
    const char* pattern;
    const char* query;  // "" for a scan
  } cases[] = {
      {"%abc%", "\"abc\""},
      {"%abcd%", "\"abc\" AND \"bcd\""},
      {"%abab%ab%", "\"aba\" AND \"bab\" AND (\"ab电\")"},
      {"%电影院%", "\"电影院\""},
      // One or two characters: the trigrams that begin with them, found
      // in any letter case; each text ends in two U+0001.
      {"%电影%", "(\"电影\x01\" OR \"电影x\")"},
      {"%Ab%", "(\"ab电\")"},
      {"%b_电%",
       "(\"bc\x01\" OR \"b电\x01\" OR \"b电影\") AND (\"电\x01\x01\" OR \"电影\x01\" OR "
       "\"电影x\")"},
      {"%zz%", "(\"\x01\x01\x01\")"},  // no text holds it
      {"%q\"%", "(\"q\"\"r\")"},
      // A character whose letter case LIKE folds otherwise than the index.
      {"%É%", ""},
      {"%Éb%x", "(\"x\x01\x01\")"},
      {"%%", ""},
      {"_", ""},
  };
  auto conn = Connect(site_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const auto query =
        internal::CandidateQuery(*conn->database(), "db_title_trigram", c.pattern, 20000);
    EXPECT_EQ(query.value_or(""), c.query);
  }
}

TEST_F(PlanTest, ALikeOfThreeCharactersTakesItsCandidatesFromTheTrigramIndex) {
  const auto count = PlanOf("select count(*) as db_count from db where title like '%abcd%'");
  EXPECT_EQ(count.sql,
            "select count(*) as db_count from db indexed by db_id_title where (title like "
            "'%abcd%') and id in (select rowid from db_title_trigram where db_title_trigram "
            "match ?)");
  ASSERT_EQ(count.params.size(), 1u);
  EXPECT_EQ(CStr(count.params[0]), "\"abc\" AND \"bcd\"");
  EXPECT_EQ(count.seek, nullptr);

  const std::string keyword =
      testing::MakeDatabase(dir_.path(), "keyword.db", SchemaDatabase::kKeyword);
  const auto list =
      internal::PlanQuery(*Connect(keyword)->database(),
                          "select * from keyword where keyword like ? order by id desc limit 30",
                          {{Variant("%it's%")}});
  EXPECT_EQ(list.sql,
            "select * from keyword where (keyword like ?) and id in (select rowid from "
            "keyword_keyword_trigram where keyword_keyword_trigram match ?) order by id desc "
            "limit 30");
  ASSERT_EQ(list.params.size(), 2u);
  EXPECT_EQ(CStr(list.params[1]), "\"it'\" AND \"t's\"");
}

TEST_F(PlanTest, AWholeListSeeksItsOffsetAndOtherStatementsRunAsWritten) {
  const auto list = PlanOf("select id,title from db where url like '%www.%' order by id desc");
  ASSERT_NE(list.seek, nullptr);
  EXPECT_EQ(list.seek->id_at_offset,
            "select id from db where (url like '%www.%') and id in (select rowid from "
            "db_url_trigram where db_url_trigram match ?) order by id desc limit 1 offset ?");
  EXPECT_EQ(list.seek->from_id,
            "select id,title from db where (url like '%www.%') and id in (select rowid from "
            "db_url_trigram where db_url_trigram match ?) and id <= ? order by id desc");
  EXPECT_EQ(PlanOf("select id from db order by id desc").seek->from_id,
            "select id from db where id <= ? order by id desc");

  // A scan: the first rows are looked for in the index of ids and titles
  // (the count takes that index by itself).
  EXPECT_EQ(PlanOf("select id,url from db where title like '%é%' order by id desc limit 20").sql,
            "select id,url from db where id in (select id from db where (title like '%é%') "
            "order by id desc limit 20) order by id desc limit 20");

  for (const char* sql : {
           "select count(*) as db_count from db where title like '%é%'",
           "select id from db where content like '%é%' order by id desc limit 20",
           "select * from db where title not like '%abc%'",
           "select * from db where title like '%abc%' escape '\\'",
           "select * from db where title like '%abc%' or 1",
           "select * from db where source like '%abc%'",  // no trigram index
           "select * from db where title like '%abc%' order by title",
           "select title from db where title like '%abc%' group by title",
           "select distinct title from db where title like '%abc%'",
           "select * from db, sort where title like '%abc%'",
           "delete from db where title like '%abc%'",
       }) {
    SCOPED_TRACE(sql);
    const auto plan = PlanOf(sql);
    EXPECT_EQ(plan.sql, sql);
    EXPECT_EQ(plan.seek, nullptr);
  }
  // One row per table row only: no seek for an aggregate or a limit.
  EXPECT_EQ(PlanOf("select max(id) from db order by id desc").seek, nullptr);
  EXPECT_EQ(PlanOf("select id from db order by id desc limit 20").seek, nullptr);
  // A bound pattern is planned only when it is the statement's one value.
  EXPECT_EQ(PlanOf("select * from keyword where keyword like ? and id > ?",
                   {Variant("%abc%"), Variant(int32_t{1})})
                .params.size(),
            2u);
}

// A file laid out by the release before the aids: the tables alone.
std::string OlderSite(const std::string& folder) {
  const std::string path = folder + "/old.db";
  CreateDatabaseFile(path, std::string(SchemaTables(SchemaDatabase::kSite)));
  ExecSql(path,
          "insert into db (title, content, url) select 'Old ' || x, 'about ' || x, "
          "'www.v.com/' || x from (with recursive c(x) as (select 1 union all select x + 1 "
          "from c where x < 500) select x from c)");
  return path;
}

TEST(LayoutUpgradeTest, AnOlderFileGainsTheAidsOnItsFirstOpenAndKeepsItsRecords) {
  testing::TempDir dir;
  const std::string path = OlderSite(dir.path());
  EXPECT_EQ(CLng(QueryValue(path, "PRAGMA user_version")), kSchemaLayout);  // opened once
  EXPECT_EQ(CLng(QueryValue(path, "select count(*) from db")), 500);
  EXPECT_EQ(CLng(QueryValue(path,
                            "select count(*) from sqlite_schema where name in "
                            "('db_id', 'db_id_title', 'db_title_trigram', "
                            "'db_content_trigram', 'db_url_trigram')")),
            5);
  // The old records are found through the index, new ones through the
  // triggers.
  ExecSql(path, "insert into db (title) values ('New 77')");
  auto conn = Connect(path);
  auto found = conn->Execute("select count(*) as n from db where title like '% 77%'");
  EXPECT_EQ(CLng(found->Value("n")), 2);  // "Old 77" and "New 77"
  auto found_content = conn->Execute("select count(*) as n from db where content like '%UT 49%'");
  EXPECT_EQ(CLng(found_content->Value("n")), 11);  // 49 and 490..499
  EXPECT_EQ(CLng(QueryValue(path,
                            "select count(*) from db_url_trigram where db_url_trigram "
                            "match '\"500\"'")),
            1);
  for (const char* index : {"db_title_trigram", "db_content_trigram", "db_url_trigram"}) {
    const std::string name(index);
    EXPECT_NO_THROW(
        ExecSql(path, "insert into " + name + " (" + name + ") values ('integrity-check')"));
  }
}

TEST(LayoutUpgradeTest, TheUpgradeRunsOnceAndLeavesAKeywordFileItsOwnAids) {
  testing::TempDir dir;
  const std::string path = OlderSite(dir.path());
  // Dropped by hand after the upgrade: a later open does not make it again.
  ExecSql(path, "drop index db_id_title");
  EXPECT_EQ(CLng(QueryValue(path, "select count(*) from sqlite_schema where name='db_id_title'")),
            0);

  const std::string keyword = dir.path() + "/keyword.db";
  CreateDatabaseFile(keyword, std::string(SchemaTables(SchemaDatabase::kKeyword)));
  EXPECT_EQ(CStr(QueryValue(keyword,
                            "select group_concat(name) from (select name from sqlite_schema "
                            "where name in ('keyword_id', 'keyword_keyword_trigram', 'db_id') "
                            "order by name)")),
            "keyword_id,keyword_keyword_trigram");
}

}  // namespace
}  // namespace brisvane::ado
