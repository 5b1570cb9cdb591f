// The list run: one result page per request, its items stored through the
// duplicate test, a chaining script to the next page, the completion alert
// on the last; and the run start page that checks the rule.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/answers.h"
#include "runtime/date_time.h"
#include "tests/gathering/run_list_fixture.h"

namespace brisvane::testing {
namespace {

std::string Today() { return DateText(DateValue{std::floor(Now().serial)}); }

class ListRunTest : public ListGatheringTest {
 protected:
  void StartRun(const std::string& first, const std::string& last, const std::string& keyword) {
    NextRequest({{"ID", "5"}, {"keyword", keyword}, {"Page_Start", first}, {"Page_End", last}});
  }
  Variant Db(const std::string& sql, std::initializer_list<Variant> params = {}) {
    return QueryValue(db_, sql, params);
  }
  int32_t Records() { return CLng(Db("select count(*) from db")); }
};

TEST_F(ListRunTest, ARunOfThreePagesChainsTwiceThenCompletesAndStoresEveryItem) {
  ServeList({{"10", {{"img.example/1.jpg", "http://v.example/1.html", "One", "First"}}},
             {"20", {{"img.example/2.jpg", "http://v.example/2.html", "Two", "Second"}}},
             {"30", {{"", "http://v.example/3.html", "Three", "Third"}}}});
  StartRun("1", "3", "电影 '1");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(Body(),
            "正在采集第 1 页<br>还乘余 2 页等待处理..."
            "<Script Language='JavaScript'>function Next_Page(){window.opener=null;"
            "location.replace('gather_list_db_ok.asp?ID=5&Keyword=%B5%E7%D3%B0+%271&Page_Start=2"
            "&Page_End=3');}setTimeout('Next_Page()',1000)</Script>");

  FollowAddress(ReplacedBy());
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_NE(Body().find("Page_Start=3&Page_End=3"), std::string::npos) << Body();

  FollowAddress(ReplacedBy());
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('采集完成！');location.replace('gather_list_db.asp?ID=5');"
            "</Script>正在采集第 3 页<br>还乘余 0 页等待处理...");

  // Every request asked for the same keyword, as typed.
  const std::vector<std::string> expected = {"/list?q=%B5%E7%D3%B0%20'1&p=10",
                                             "/list?q=%B5%E7%D3%B0%20'1&p=20",
                                             "/list?q=%B5%E7%D3%B0%20'1&p=30"};
  EXPECT_EQ(web_.Requests(), expected);
  ASSERT_EQ(Records(), 3);
  const char* select =
      "select title || '|' || content || '|' || source || '|' || source_url || "
      "'|' || click from db where url=?";
  EXPECT_EQ(CStr(Db(select, {Variant("v.example/1.html")})),
            "one|first|Fixture Site|www.fixture.example/|0");
  EXPECT_EQ(CStr(Db("select image from db where url='v.example/2.html'")), "img.example/2.jpg");
  EXPECT_TRUE(Db("select image from db where url='v.example/3.html'").IsNull());
  EXPECT_EQ(CStr(Db("select time from db where url='v.example/3.html'")), Today());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(ListRunTest, AUtf8RuleChainsTheKeywordSoTheNextRequestReadsItBack) {
  ServeList({}, 65001);
  StartRun("1", "2", "电影");
  ASSERT_EQ(RunListPage(54, Rule("utf-8")), 0);
  EXPECT_NE(Body().find("<br>第 1 页找不到相关数据<Script"), std::string::npos) << Body();
  FollowAddress(ReplacedBy());
  EXPECT_EQ(host_.request->QueryString().Item("Keyword"), "电影");
  ASSERT_EQ(RunListPage(54, Rule("utf-8")), 0);
  const std::vector<std::string> expected = {"/list?q=%E7%94%B5%E5%BD%B1&p=10",
                                             "/list?q=%E7%94%B5%E5%BD%B1&p=20"};
  EXPECT_EQ(web_.Requests(), expected);
}

TEST_F(ListRunTest, TheEndIsFoundByNumberAndARangeBeyondItGathersNothing) {
  ServeList({{"30", {{"", "http://v.example/3.html", "Three", "Third"}}}});
  StartRun("3", "03", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(Body().rfind("<Script>window.alert('采集完成！')", 0), 0u) << Body();
  EXPECT_EQ(Body().find("Next_Page"), std::string::npos);
  EXPECT_EQ(Records(), 1);

  StartRun("4", "3", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('采集完成！');location.replace('gather_list_db.asp?ID=5');"
            "</Script>");
  EXPECT_EQ(web_.Requests().size(), 1u);
}

TEST_F(ListRunTest, GatheringAnAddressAgainRefreshesItsOneRecord) {
  ServeList({{"10", {{"img.example/1.jpg", "http://v.example/1.html", "Old Title", "Old"}}}});
  StartRun("1", "1", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  ExecSql(db_, "update db set time='2001-02-03 00:00:00', click=7");
  ServeList({{"10", {{"img.example/new.jpg", "http://v.example/1.html", "New Title", "New"}}}});
  ListRule rule = Rule();
  rule["web"] = "Another Name";
  StartRun("1", "1", "");
  ASSERT_EQ(RunListPage(54, rule), 0);
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(CStr(Db("select title || '|' || content || '|' || image || '|' || source || '|' || "
                    "click from db")),
            "new title|new|img.example/1.jpg|Fixture Site|7");
  EXPECT_EQ(CStr(Db("select time from db")), Today());
}

TEST_F(ListRunTest, StoredTextsAreCutToTheirLengthsAndALongAddressIsFoundAgain) {
  const std::string long_url = "http://v.example/" + std::string(183, 'a');  // 200 characters
  ServeList({{"10", {{"", long_url, std::string(120, 'T'), std::string(200, 'c')}}}});
  ListRule rule = Rule();
  rule["Url"] = "HTTP://Www.Fixture.example/<b>x</b>";
  for (int run = 0; run < 2; ++run) {
    StartRun("1", "1", "");
    ASSERT_EQ(RunListPage(54, rule), 0);
  }
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(CLng(Db("select length(title) from db")), 100);
  EXPECT_EQ(CLng(Db("select length(content) from db")), 150);
  EXPECT_EQ(CStr(Db("select url from db")), long_url.substr(7, 150));
  // The removal of "http://" is exact: a capitalised prefix stays.
  EXPECT_EQ(CStr(Db("select source_url from db")), "HTTP://Www.Fixture.example/x");
}

TEST_F(ListRunTest, AnItemWithoutTitleDoesNotBlankTheStoredRecord) {
  ServeList({{"10", {{"", "http://v.example/1.html", "Kept", "Kept too"}}}});
  StartRun("1", "1", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  ServeList({{"10", {{"", "http://v.example/1.html", "", ""}}}});
  StartRun("1", "1", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(CStr(Db("select title || '|' || content from db")), "kept|kept too");
}

TEST_F(ListRunTest, AFailingStoreIsLoggedByItsProcedureAndTheRunGoesOn) {
  ServeList({{"10",
              {{"", "http://v.example/1.html", "One", "First"},
               {"", "http://v.example/2.html", "Two", "Second"}}}});
  // The record table refuses a source address longer than it takes.
  ListRule rule = Rule();
  rule["Url"] = "www.fixture.example/" + std::string(300, 'x');
  StartRun("1", "2", "");
  ASSERT_EQ(RunListPage(54, rule), 0);
  EXPECT_EQ(Records(), 0);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_db_ok.asp, Add: "), std::string::npos);
  EXPECT_NE(Body().find("Next_Page"), std::string::npos);
}

TEST_F(ListRunTest, OneFailingItemOfAPageIsUndoneAloneAndTheOthersAreStored) {
  ServeList({{"10",
              {{"", "http://v.example/1.html", "One", "First"},
               {"", "http://v.example/2.html", "Two", "Second"},
               {"", "http://v.example/3.html", "Three", "Third"}}}});
  // The page's items share one transaction; the database refuses the
  // second item alone.
  ExecSql(db_,
          "create trigger refuse_two before insert on db when new.title = 'two' "
          "begin select raise(abort, 'refused'); end");
  StartRun("1", "2", "");
  ASSERT_EQ(RunListPage(54, Rule()), 0);
  EXPECT_EQ(CStr(Db("select group_concat(title, ',') from (select title from db order by id)")),
            "one,three");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_db_ok.asp, Add: refused"), std::string::npos)
      << lines[0];
  EXPECT_NE(Body().find("Next_Page"), std::string::npos);
  // The stored items are searchable: the trigram index took them.
  EXPECT_EQ(CLng(Db("select count(*) from db_title_trigram where db_title_trigram match 'hre'")),
            1);
}

TEST_F(ListRunTest, EditOfARecordThatIsGoneWritesNothing) {
  auto page = Create(54);
  page->Prop("conn") = Variant(Connect(db_));
  std::vector<Variant> args = {Variant(int32_t{999}), Variant("t"), Variant("c")};
  page->Invoke("Edit", args);
  EXPECT_EQ(Records(), 0);
  EXPECT_TRUE(dir_.LogLines().empty());
}

class RunStartTest : public ListRunTest {};

TEST_F(RunStartTest, TheStartPagesShowTheRuleNameOrRefuse) {
  ExecSql(db_, "insert into gather_list_web (id, web) values (5, 'List <Site>')");
  ExecSql(db_, "insert into gather_id_web (id, web) values (6, 'Id Site')");
  const struct {
    int number;
    const char* id;
    const char* body;
  } cases[] = {
      {66, "5", "List &lt;Site&gt;|5"},
      {52, "6", "Id Site|6"},
      {66, "6", "<Script>window.alert('该记录不存在或错误！');history.go(-1);</Script>"},
      {52, "5", "<Script>window.alert('该记录不存在或错误！');history.go(-1);</Script>"},
      {66, "5 or 1=1", "非法ID参数"},
      {52, "", "非法ID参数"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " " + c.id);
    NextRequest({{"id", c.id}});
    auto page = Create(c.number);
    int32_t rc = HostCall(*page, "InitFunction1", Settings());
    for (int block = 2; block <= 5 && rc == 0; ++block) {
      rc = HostCall(*page, "InitFunction" + std::to_string(block));
      if (block == 4 && rc == 0) host_.response->Write("|");
    }
    EXPECT_EQ(Body(), c.body);
    EXPECT_EQ(rc == kEndResponseSignal, host_.response->ended);
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

}  // namespace
}  // namespace brisvane::testing
