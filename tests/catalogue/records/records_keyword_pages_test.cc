// The keyword list's filter word and the keyword action page: dispatch on
// `action`, the single and the bulk delete, and the return to the list.
#include "frame/answers.h"
#include "tests/catalogue/records/records_fixture.h"

namespace brisvane::testing {
namespace {

constexpr int kKeywordList = 10;
constexpr int kKeywordAction = 11;

class KeywordPagesTest : public RecordPagesTest {
 protected:
  void AddKeyword(const std::string& keyword) {
    ExecSql(keyword_db_, "insert into keyword (keyword, hot) values (?, 3)", {Variant(keyword)});
  }
  bool Listed(const std::string& keyword) const {
    return Body().find("<b>" + keyword + "</b>") != std::string::npos;
  }
  bool Stored(int id) { return Rows(keyword_db_, "keyword where id=" + std::to_string(id)) == 1; }
};

TEST_F(KeywordPagesTest, TheFilterWordNarrowsTheListAndKeepsItsWildcards) {
  for (const char* k : {"apple", "grape", "banana", "it's"}) AddKeyword(k);
  const struct {
    const char* word;
    std::vector<const char*> listed, not_listed;
  } cases[] = {
      {"ap", {"apple", "grape"}, {"banana", "it&#39;s"}},
      {"p%e", {"apple", "grape"}, {"banana"}},  // "%" matches like a wildcard
      {"'", {"it&#39;s"}, {"apple"}},           // bound, so harmless
      {"", {"apple", "grape", "banana", "it&#39;s"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    NextRequest();
    Query("keyword", c.word);
    ASSERT_EQ(RunPage(kKeywordList, 5), 0);
    for (const char* k : c.listed) EXPECT_TRUE(Listed(k)) << k;
    for (const char* k : c.not_listed) EXPECT_FALSE(Listed(k)) << k;
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(KeywordPagesTest, ACellLinksTheDeleteFunctionAndTheRelatedSearch) {
  AddKeyword("中 文<b>");
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_NE(
      Body().find("<input type=\"checkbox\" name=\"id\" id=\"id\" value=\"1\">"
                  "<b>中 文&lt;b&gt;</b> [<a href=\"javascript:keyword_delete(1)\">删除</a>]"),
      std::string::npos)
      << Body();
  EXPECT_NE(Body().find("搜索次数：3 <a href=\"keyword_manage.asp?keyword=%D6%D0+%CE%C4%3Cb%3E\">"
                        "相关搜索</a>"),
            std::string::npos)
      << Body();
}

TEST_F(KeywordPagesTest, TheWordIsWrittenEncodedAndCarriedEncodedInLinksAndTheReturnAddress) {
  for (int i = 0; i < 31; ++i) AddKeyword("it's" + std::to_string(i));
  Query("keyword", "it's");
  ASSERT_EQ(RunPage(kKeywordList, 4), 0);
  EXPECT_EQ(Body(), "it&#39;s");  // block 4
  NextRequest();
  Query("keyword", "it's");
  ASSERT_EQ(RunPage(kKeywordList, 5), 0);
  EXPECT_NE(Body().find("<a href='?keyword=it%27s&page=2&db_count=31'>下一页</a> "),
            std::string::npos);
  EXPECT_EQ(ReturnAddress(), "keyword_manage.asp?keyword=it%27s&page=1");

  // The action page returns there, the address escaped for the script.
  NextRequest();
  Query("action", "del");
  Query("id", "1");
  ASSERT_EQ(RunPage(kKeywordAction, 3), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('删除成功！');"
            "location.replace('keyword_manage.asp?keyword=it%27s&page=1');</Script>");
  EXPECT_FALSE(Stored(1));
}

TEST_F(KeywordPagesTest, AnActionOtherThanTheTwoDoesNothing) {
  AddKeyword("a");
  for (const char* action : {"", "DEL", "Alldel", "delete"}) {
    SCOPED_TRACE(action);
    NextRequest();
    if (*action) Query("action", action);
    Query("id", "1");
    EXPECT_EQ(RunPage(kKeywordAction, 3), 0);
    EXPECT_EQ(Body(), "");
  }
  EXPECT_TRUE(Stored(1));
}

TEST_F(KeywordPagesTest, DeletingAKeywordThatIsNotThereAnswersSuccessAllTheSame) {
  host_.session->Set("url", Variant("keyword_manage.asp?keyword=&page=3"));
  Query("action", "del");
  Query("id", "99");
  ASSERT_EQ(RunPage(kKeywordAction, 3), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('删除成功！');"
            "location.replace('keyword_manage.asp?keyword=&page=3');</Script>");
}

TEST_F(KeywordPagesTest, ARefusedIdEndsTheResponseWithTheBareText) {
  AddKeyword("a");
  for (const char* id : {"", "x", "1 or 1=1", "1;delete from keyword"}) {
    SCOPED_TRACE(id);
    NextRequest();
    Query("action", "del");
    if (*id) Query("id", id);
    EXPECT_EQ(RunPage(kKeywordAction, 3), kEndResponseSignal);
    EXPECT_EQ(Body(), kIllegalIdText);
  }
  EXPECT_TRUE(Stored(1));
  // Blanks around the digits pass the test.
  NextRequest();
  Query("action", "del");
  Query("id", " 1 ");
  EXPECT_EQ(RunPage(kKeywordAction, 3), 0);
  EXPECT_FALSE(Stored(1));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(KeywordPagesTest, TheBulkDeleteStopsAtTheFirstRefusedIdKeepingTheDeletesBefore) {
  for (int i = 0; i < 5; ++i) AddKeyword("k");
  Query("action", "alldel");
  for (const char* id : {"3", "x", "5"}) Query("id", id);
  EXPECT_EQ(RunPage(kKeywordAction, 3), kEndResponseSignal);
  EXPECT_EQ(Body(), kIllegalIdText);
  EXPECT_FALSE(Stored(3));
  EXPECT_TRUE(Stored(5));

  NextRequest();
  Query("action", "alldel");
  for (const char* id : {"1", "2"}) Query("id", id);
  EXPECT_EQ(RunPage(kKeywordAction, 3), 0);
  // No list was shown in this session: one step back, not to the page itself.
  EXPECT_EQ(Body(), "<Script>window.alert('删除成功！');history.go(-1);</Script>");
  EXPECT_EQ(Rows(keyword_db_, "keyword"), 2);
}

TEST_F(KeywordPagesTest, AStatementTheDatabaseRefusesIsLoggedUnderTheProcedureAndNotAnswered) {
  ExecSql(keyword_db_, "drop table keyword");
  Query("action", "del");
  Query("id", "1");
  EXPECT_EQ(RunPage(kKeywordAction, 3), 0);
  EXPECT_EQ(Body(), "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("    \\admin\\keyword_ok.asp, delete: "), std::string::npos) << lines[0];
}

TEST_F(KeywordPagesTest, TheBulkDeleteWithoutTickedIdsSaysNothingWasSelected) {
  Query("action", "alldel");
  EXPECT_EQ(RunPage(kKeywordAction, 3), 0);
  EXPECT_EQ(Body(), kNothingSelectedAlert);
}

}  // namespace
}  // namespace brisvane::testing
