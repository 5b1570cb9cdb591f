#include "platform/sql_dialect.h"

#include <gtest/gtest.h>

#include "values/date_time.h"
#include "values/script_error.h"

namespace brisvane::sql {
namespace {

struct Case {
  const char* in;
  const char* out;
};

TEST(SqlDialectTest, TranslatesTopAndDateLiteralsOnly) {
  const Case cases[] = {
      {"select top 20 * from db order by id desc", "select * from db order by id desc limit 20"},
      {"select top 20 id,title,url,source,source_url,time from db order by id desc",
       "select id,title,url,source,source_url,time from db order by id desc limit 20"},
      {"SELECT TOP 30 * from keyword where keyword like ? order by id desc",
       "SELECT * from keyword where keyword like ? order by id desc limit 30"},
      {"select top 5 * from db", "select * from db limit 5"},
      {"  select  top  2 * from db ; ", "  select  * from db limit 2"},
      {"select top 20 * from db where title='it''s top 5' order by id",
       "select * from db where title='it''s top 5' order by id limit 20"},
      // Not a TOP clause: a column named top, a word that starts with top.
      {"select top from t", "select top from t"},
      {"select topic from t", "select topic from t"},
      {"select * from db", "select * from db"},
      {"update admin set login_time=#2026/12/8 9:05:03# where id=1",
       "update admin set login_time='2026-12-08 09:05:03' where id=1"},
      {"select * from db where time>#2026/1/2#",
       "select * from db where time>'2026-01-02 00:00:00'"},
      // A number sign inside quotes or a bracketed name is text.
      {"select * from db where title='#1 hit#'", "select * from db where title='#1 hit#'"},
      {"select [a#b] from t", "select [a#b] from t"},
      {"select \"x#\" from t", "select \"x#\" from t"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.in), c.out) << c.in;
}

TEST(SqlDialectTest, RefusesBrokenDateLiterals) {
  for (const char* sql : {"update admin set login_time=#not a date# where id=1",
                          "update admin set login_time=#2026/12/8 where id=1",
                          "select * from db where time=#2026/2/30#"}) {
    EXPECT_THROW(Translate(sql), ScriptError) << sql;
  }
}

TEST(SqlDialectTest, StoredDateTextRoundTripsThroughTheLiteral) {
  const DateValue d = DateFromCivil({2026, 3, 4, 5, 6, 7});
  EXPECT_EQ(StoredDateText(d), "2026-03-04 05:06:07");
  EXPECT_EQ(Translate("x=#" + DateText(d) + "#"), "x='2026-03-04 05:06:07'");
  EXPECT_EQ(StoredDateText(DateFromCivil({2026, 12, 8})), "2026-12-08 00:00:00");
}

}  // namespace
}  // namespace brisvane::sql
