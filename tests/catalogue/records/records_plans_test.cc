// The record and keyword pages on a large table give byte for byte what
// the pages' own SQL gives: each request runs twice on the same files, with
// the database layer's faster plans and with every statement run as
// written (Move stepping every row), and the two answers must be equal.
#include <regex>

#include "platform/ado.h"
#include "tests/catalogue/records/records_fixture.h"

namespace brisvane::testing {
namespace {

constexpr int kKeywordList = 10;
constexpr int kRecordSearch = 14;
constexpr int kRecordList = 30;
constexpr int kRecords = 800100;  // 40,005 pages of 20

using QueryValues = std::vector<std::pair<std::string, std::string>>;

class FasterPlansTest : public RecordPagesTest {
 protected:
  void SetUp() override {
    RecordPagesTest::SetUp();
    // Mostly rows without texts (they page like any other), every so
    // often a title, description or address to search, in both letter
    // cases, with Chinese text and with the LIKE wildcards "_" and "%".
    ExecSql(site_db_,
            "insert into db (title, content, url, source, source_url, time) select "
            "case when x % 37 = 0 then 'Clip ' || x || ' 电影院' when x % 89 = 0 then "
            "'clip_' || x when x % 1001 = 0 then '电影' when x % 1003 = 0 then '50%折扣' "
            "when x % 997 = 0 then 'Rare 萨布' else null end, "
            "case when x % 50 = 0 then 'About ' || x else null end, "
            "case when x % 61 = 0 then 'www.v.com/' || x else null end, "
            "'Src', 'src.com', '2026-12-08 09:05:03' from (with recursive c(x) as "
            "(select 1 union all select x + 1 from c where x < " +
                std::to_string(kRecords) + ") select x from c)");
    ExecSql(keyword_db_,
            "insert into keyword (keyword, hot) select case x % 7 when 0 then '电影' || x "
            "when 1 then 'Movie ' || x when 2 then 'movie_' || x when 3 then 'a%b' || x "
            "when 4 then '电影院' when 5 then 'MOVIE' else 'x' || x end, x from "
            "(with recursive c(x) as (select 1 union all select x + 1 from c where x < 3000) "
            "select x from c)");
  }
  void TearDown() override {
    ado::UseFasterPlans(true);
    RecordPagesTest::TearDown();
  }

  // The page's answer without its elapsed time, and the return address.
  std::string Answer(int number, int blocks, const QueryValues& query, bool faster) {
    ado::UseFasterPlans(faster);
    NextRequest();
    host_.session->Remove("url");
    for (const auto& [name, value] : query) Query(name, value);
    const int32_t error = RunPage(number, blocks);
    static const std::regex elapsed("[0-9,]+\\.[0-9]{6} 秒$");
    return std::to_string(error) + "|" + std::regex_replace(Body(), elapsed, "") + "|" +
           ReturnAddress();
  }

  void ExpectSameAnswers(int number, int blocks, const QueryValues& query) {
    std::string trace;
    for (const auto& [name, value] : query) trace += name + "=" + value + " ";
    SCOPED_TRACE(trace);
    const std::string plain = Answer(number, blocks, query, false);
    const std::string faster = Answer(number, blocks, query, true);
    EXPECT_EQ(faster, plain);
    EXPECT_TRUE(dir_.LogLines().empty()) << dir_.LogLines().back();
  }
};

TEST_F(FasterPlansTest, EveryListAndSearchAnswersAsThePagesOwnSql) {
  const std::string all = std::to_string(kRecords);
  const std::vector<QueryValues> list_cases = {
      {},
      {{"page", "1"}, {"db_count", all}},
      {{"page", "0"}},
      {{"page", "-3"}, {"db_count", all}},
      {{"page", "2.5"}, {"db_count", all}},
      {{"page", "3.5"}, {"db_count", all}},
      {{"page", "11"}, {"db_count", all}},
      {{"page", "20000"}, {"db_count", all}},
      {{"page", "32768"}, {"db_count", all}},
      {{"page", "40000"}},
      {{"page", "40005"}, {"db_count", all}},  // the last page
      {{"page", "40006"}, {"db_count", all}},  // past the end: the last
      {{"page", "2000000000"}, {"db_count", all}},
      // Carried totals that no longer match the table.
      {{"page", "1"}, {"db_count", "7"}},
      {{"page", "44000"}, {"db_count", "900000"}},
      {{"page", "40003"}, {"db_count", "800050"}},
  };
  for (const QueryValues& q : list_cases) ExpectSameAnswers(kRecordList, 4, q);

  // More candidates than a scan reads (as for "clip" or "电影" here) make
  // the LIKE scan; fewer are fetched from the trigram indexes.
  const std::vector<std::pair<std::string, std::string>> searches = {
      {"title", "clip"},  // 3 characters and more, both letter cases
      {"title", "CLIP 97"},
      {"title", "电影院"},  // Chinese, 3 characters
      {"title", "电影"},    // 2 characters: the trigrams beginning with them
      {"title", "萨布"},
      {"title", "布"},
      {"title", "1"},
      {"title", " "},
      {"content", "o"},
      {"title", "clip_12"},  // "_" matches any one character
      {"title", "p_1"},      // no run of 3 between the wildcards
      {"title", "50折"},
      {"title", "zzzz"},  // no match
      {"content", "about 12"},
      {"content", "ABOUT"},
      {"url", "v.com/61"},
      {"url", "ww"},
      {"Title", "clip"},  // no such field: every record
      {"", "clip"},
      {"title", "%%"},  // nothing left after cleaning
  };
  for (const auto& [action, keyword] : searches) {
    QueryValues q = {{"keyword", keyword}};
    if (!action.empty()) q.emplace_back("action", action);
    ExpectSameAnswers(kRecordSearch, 5, q);
    for (const char* page : {"2", "12", "300", "999999"}) {
      QueryValues deeper = q;
      deeper.emplace_back("page", page);
      ExpectSameAnswers(kRecordSearch, 5, deeper);
    }
  }

  const std::vector<std::string> filters = {"",    "movie", "MOVIE", "电影", "电影院", "a%b",
                                            "a_b", "%",     "_",     "o_i",  "ovie 1", "zzz"};
  for (const std::string& keyword : filters) {
    ExpectSameAnswers(kKeywordList, 5, {{"keyword", keyword}});
    for (const char* page : {"0", "2", "9", "20", "100", "32768", "40000"}) {
      ExpectSameAnswers(kKeywordList, 5, {{"keyword", keyword}, {"page", page}});
    }
  }
}

}  // namespace
}  // namespace brisvane::testing
