// Every SQL statement the pages run, as they build it, against the schema:
// each must prepare, run, and read back through the ado layer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ado.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_database.h"
#include "values/date_time.h"
#include "values/script_error.h"

namespace brisvane::ado {
namespace {

struct Statement {
  SchemaDatabase database;
  std::string sql;
  std::vector<Variant> params;
  int rows = -1;  // rows a query gives on the fixture; -1: a statement
};

constexpr SchemaDatabase kSite = SchemaDatabase::kSite;
constexpr SchemaDatabase kKeyword = SchemaDatabase::kKeyword;

std::vector<Statement> PageStatements() {
  const std::string now = DateText(Now());
  return {
      // Login, account.
      {kSite, "select * from admin where username='admin'", {}, 1},
      {kSite, "select * from admin where username=?", {Variant("ADMIN")}, 1},
      {kSite, "update admin set login_ip='127.0.0.1' where id=1"},
      {kSite, "update admin set login_time=#" + now + "# where id=1"},
      // Categories and index letters.
      {kSite, "select * from alphabetical", {}, 2},
      {kSite, "select * from sort where sort_id=0", {}, 1},
      {kSite, "select * from sort where sort_id=1 and alphabetical_id=1 order by sort", {}, 1},
      {kSite, "select * from sort where id=1", {}, 1},
      {kSite, "select * from sort where id is null", {}, 0},
      {kSite, "select id,sort from sort where id=2", {}, 1},
      {kSite, "select id,sort_id from sort where sort_id=0", {}, 1},
      // Records: generators, lists, search, duplicate tests, editing, purge.
      {kSite,
       "select top 100 id,title,content,url,image,source,source_url,click,time from db where "
       "title like '%电影%' order by click desc,time desc",
       {},
       2},
      {kSite, "select count(*) as db_count from db", {}, 1},
      {kSite, "select count(*) as db_count from db where title like '%电影%'", {}, 1},
      {kSite,
       "select top 20 id,title,content,url,source,source_url,time from db where title like "
       "'%电影%' order by id desc",
       {},
       2},
      {kSite,
       "select id,title,content,url,source,source_url,time from db where content like '%a%' "
       "order by id desc",
       {},
       1},
      {kSite,
       "select id,title,content,url,source,source_url,time from db where url like '%/2%' "
       "order by id desc",
       {},
       1},
      {kSite, "select top 20 id,title,url,source,source_url,time from db order by id desc", {}, 3},
      {kSite, "select id,title,url,source,source_url,time from db order by id desc", {}, 3},
      {kSite, "select * from db where id is null", {}, 0},
      {kSite, "select * from db where id=1", {}, 1},
      {kSite, "select * from db where id= 2 ", {}, 1},
      {kSite, "select url from db where url = 'WWW.A.COM/1'", {}, 1},
      {kSite, "select id,url from db where url = 'www.a.com/1'", {}, 1},
      {kSite, "select id,url from db where url = ?", {Variant("www.a.com/2")}, 1},
      {kSite, "delete from db where id=1"},
      {kSite, "delete from db where title is null"},
      {kSite, "delete from db where source_url like ?", {Variant("www.b.com%")}},
      // Gathering rules.
      {kSite, "select * from gather_list_web where id is null", {}, 0},
      {kSite, "select * from gather_id_web where id is null", {}, 0},
      {kSite, "select * from gather_list_web where id=1", {}, 1},
      {kSite, "select * from gather_id_web where id=1", {}, 1},
      {kSite, "select id,web from gather_list_web order by id desc", {}, 1},
      {kSite, "select id,web,range from gather_id_web order by id desc", {}, 1},
      {kSite, "select * from gather_list_web", {}, 1},
      {kSite, "select * from gather_id_web", {}, 1},
      {kSite, "select id,web from gather_list_web where id=1", {}, 1},
      {kSite, "select id,web from gather_id_web where id=1", {}, 1},
      {kSite, "update gather_id_web set range=? where id=?", {Variant("1 - 9"), Variant(1)}},
      {kSite, "delete from gather_list_web where id=1"},
      {kSite, "delete from gather_id_web where id=1"},
      {kSite, "delete from sort where id=2"},
      {kSite, "delete from sort where sort_id=2"},
      // Keywords.
      {kKeyword, "select count(*) as db_count from keyword ", {}, 1},
      {kKeyword,
       "select count(*) as db_count from keyword where keyword like ?",
       {Variant("%a%")},
       1},
      {kKeyword, "select top 30 * from keyword order by id desc", {}, 2},
      {kKeyword,
       "select top 30 * from keyword where keyword like ? order by id desc",
       {Variant("%A%")},
       1},
      {kKeyword, "select * from keyword order by id desc", {}, 2},
      {kKeyword, "delete from keyword where id=2"},
  };
}

void Fill(const std::string& site, const std::string& keyword) {
  auto s = testing::Connect(site);
  s->Execute("insert into admin (username, password) values ('admin', '0123456789abcdef')");
  s->Execute("insert into alphabetical (alphabetical) values ('A'), ('B')");
  s->Execute("insert into sort (sort, sort_id, alphabetical_id) values ('电影', 0, 0)");
  s->Execute("insert into sort (sort, sort_id, alphabetical_id) values ('动作', 1, 1)");
  s->Execute(
      "insert into db (title, content, url, source, source_url, click) values "
      "('电影一', 'a', 'www.a.com/1', 'a', 'www.a.com', 3), "
      "('电影二', 'b', 'www.a.com/2', 'a', 'www.a.com', 5), "
      "('other', null, 'www.b.com/3', 'b', 'www.b.com', 0)");
  s->Execute("insert into gather_list_web (web, url, next_page) values ('w', 'www.a.com', '2')");
  s->Execute("insert into gather_id_web (web, url) values ('w', 'www.a.com')");
  auto k = testing::Connect(keyword);
  k->Execute("insert into keyword (keyword, hot) values ('abc', 3), ('xyz', 1)");
}

TEST(PageStatementsTest, EveryStatementRunsAgainstTheSchema) {
  testing::TempDir dir;
  const std::string site = testing::MakeDatabase(dir.path(), "site.db", kSite);
  const std::string keyword = testing::MakeDatabase(dir.path(), "keyword.db", kKeyword);
  Fill(site, keyword);
  auto site_conn = testing::Connect(site);
  auto keyword_conn = testing::Connect(keyword);
  for (const Statement& s : PageStatements()) {
    SCOPED_TRACE(s.sql);
    auto& conn = s.database == kSite ? site_conn : keyword_conn;
    try {
      auto rs = conn->Execute(s.sql, s.params);
      if (s.rows < 0) {
        EXPECT_FALSE(rs->IsOpen());
        continue;
      }
      int rows = 0;
      for (; !rs->Eof(); rs->MoveNext(), ++rows) {
        for (int i = 0; i < rs->FieldCount(); ++i) rs->Value(rs->FieldName(i));
      }
      EXPECT_EQ(rows, s.rows);
      rs->Close();
    } catch (const ScriptError& e) {
      ADD_FAILURE() << e.description();
    }
  }
  EXPECT_EQ(CLng(testing::QueryValue(site, "select count(*) from db")), 1);
  EXPECT_EQ(CStr(testing::QueryValue(site, "select login_ip from admin")), "127.0.0.1");
}

}  // namespace
}  // namespace brisvane::ado
