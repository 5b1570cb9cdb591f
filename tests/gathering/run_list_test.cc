// List-page gathering: the test page writes the items it cuts from a range
// of result pages; the run page stores one result page's items per request
// and chains itself to the next page.
#include <gtest/gtest.h>

#include "frame/answers.h"
#include "tests/gathering/run_list_fixture.h"

namespace brisvane::testing {
namespace {

TEST_F(ListGatheringTest, TheTestPageWritesEveryItemOfEveryPageInTheRange) {
  ServeList(
      {{"10", {{"img.example/1.jpg", "http://v.example/1.html", "Movie <b>One</b>", "First"}}},
       {"20",
        {{"img.example/2.jpg", "http://v.example/2.html", "Movie Two", "Second"},
         {"img.example/3.jpg", "http://v.example/3.html", "Movie Three", "Third"}}}});
  TestRange("1", "3");
  ASSERT_EQ(RunListPage(37, Rule()), 0);
  EXPECT_EQ(Body(),
            "<img src='http://img.example/1.jpg' width='120' height='90' "
            "onerror=\"src='../image/image.gif'\"><br>movie one<br>first<br>"
            "http://v.example/1.html<br><br>"
            "<img src='http://img.example/2.jpg' width='120' height='90' "
            "onerror=\"src='../image/image.gif'\"><br>movie two<br>second<br>"
            "http://v.example/2.html<br><br>"
            "<img src='http://img.example/3.jpg' width='120' height='90' "
            "onerror=\"src='../image/image.gif'\"><br>movie three<br>third<br>"
            "http://v.example/3.html<br><br>"
            "找不到相关数据");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(ListGatheringTest, TheKeywordGoesIntoTheAddressAsTheRuleCharsetWantsIt) {
  ServeList({});
  TestRange("1", "2");  // no keyword: the test keyword
  ASSERT_EQ(RunListPage(37, Rule("utf-8")), 0);
  EXPECT_EQ(host_.response->code_page, 65001);
  EXPECT_EQ(host_.session->code_page, 936);
  TestRange("3", "3", "电影");
  ASSERT_EQ(RunListPage(37, Rule("gb2312")), 0);
  EXPECT_EQ(host_.response->code_page, 936);
  const std::vector<std::string> expected = {
      "/list?q=%E8%93%9D%E6%A9%99%E8%88%9F&p=10", "/list?q=%E8%93%9D%E6%A9%99%E8%88%9F&p=20",
      "/list?q=%B5%E7%D3%B0&p=30"};  // the keyword as typed, sent in the ANSI code page
  EXPECT_EQ(ListRequests(), expected);
}

TEST_F(ListGatheringTest, AReversedRangeFetchesAndWritesNothing) {
  TestRange("3", "1");
  ASSERT_EQ(RunListPage(37, Rule()), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_TRUE(web_.Requests().empty());
}

TEST_F(ListGatheringTest, TheCutsFollowTheRulesMarkersFiltersAndNumbers) {
  const std::string page =
      "<li class=v><a href='/Play/A.html'><span id=t1>Alpha Trailer HD</span></a>"
      "<li class=v><a href='/Play/B.html'><span id=t2>Beta hd&nbsp;</span></a>";
  web_.Page("/n", page);
  ListRule rule = Rule();
  rule["Gather_Url"] = web_.Url("/n");
  rule["Cyc_Border"] = "<li class=v>";
  rule["Image_Start"] = rule["Image_End"] = "";
  rule["Title_Start"] = "<span id=t<[SN]>>";
  rule["Title_Filtration"] = "trailer,hd";
  rule["Content_Start"] = rule["Content_End"] = "";
  rule["V_Url"] = "http://www.fixture.example";
  TestRange("1", "1");
  ASSERT_EQ(RunListPage(37, rule), 0);
  EXPECT_EQ(Body(),
            "alpha<br>alpha<br>http://www.fixture.example/Play/A.html<br><br>"
            "beta<br>beta<br>http://www.fixture.example/Play/B.html<br><br>");

  // A filter on the address lower-cases all of it.
  rule["Url_Filtration"] = "/play";
  TestRange("1", "1");
  ASSERT_EQ(RunListPage(37, rule), 0);
  EXPECT_NE(Body().find("http://www.fixture.example/a.html<br><br>"), std::string::npos) << Body();
}

TEST_F(ListGatheringTest, AFieldMissingFromAnItemKeepsTheTextOfTheItemBefore) {
  ServeList({{"10",
              {{"img.example/1.jpg", "http://v.example/1.html", "One", "First"},
               {"", "http://v.example/2.html", "Two", "Second"},
               {"", "http://v.example/3.html", "Three", "<b></b>"}}}});
  TestRange("1", "1");
  ASSERT_EQ(RunListPage(37, Rule()), 0);
  const std::string image = "<img src='http://img.example/1.jpg'";
  size_t images = 0;
  for (size_t at = Body().find(image); at != std::string::npos; at = Body().find(image, at + 1)) {
    ++images;
  }
  EXPECT_EQ(images, 3u);  // the later items keep the first one's image
  EXPECT_NE(Body().find("two<br>second<br>http://v.example/2.html"), std::string::npos);
  // A description that cleans to nothing takes the title.
  EXPECT_NE(Body().find("three<br>three<br>http://v.example/3.html"), std::string::npos);
}

TEST_F(ListGatheringTest, ThePageWithTheNoDataMarkerInOtherCaseYieldsNoItem) {
  web_.Page("/list", "<div class=item>NO RESULTS FOUND</div>");
  TestRange("1", "1");
  ASSERT_EQ(RunListPage(37, Rule()), 0);
  EXPECT_EQ(Body(), "找不到相关数据");
}

TEST_F(ListGatheringTest, AStartMarkerWithoutItsEndEndsTheBlockWithOneLogLine) {
  ServeList({{"10", {{"", "http://v.example/1.html", "One", "First"}}}});
  ListRule rule = Rule();
  rule["Title_End"] = "</never>";
  TestRange("1", "2");
  ASSERT_EQ(RunListPage(37, rule), 0);
  EXPECT_EQ(Body(), "");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_web_verify.asp, InitFunction1: "),
            std::string::npos);
  EXPECT_EQ(web_.Requests().size(), 1u);  // page 2 was never fetched
}

TEST_F(ListGatheringTest, MarkersThatNeverMoveOnEndTheItemLoop) {
  ServeList({{"10", {{"", "http://v.example/1.html", "One", "First"}}}});
  const std::pair<const char*, const char*> rules[] = {
      {"Cyc_Border", ""},          // always found
      {"Url_Start", "<nowhere>"},  // addresses missing: the title is found again and again
      {"Title_Start", "<nowhere>"},
  };
  for (const auto& [field, value] : rules) {
    SCOPED_TRACE(field);
    ListRule rule = Rule();
    rule[field] = value;
    TestRange("1", "1");
    ASSERT_EQ(RunListPage(37, rule), 0);
    size_t items = 0;
    for (size_t at = Body().find("first<br>"); at != std::string::npos;
         at = Body().find("first<br>", at + 1)) {
      ++items;
    }
    EXPECT_EQ(items, 1u) << Body();
  }
}

TEST_F(ListGatheringTest, ThePagesRefuseAVisitorWithoutLogin) {
  host_.session->Remove(kAdminKey);
  for (int number : {37, 54}) {
    SCOPED_TRACE(number);
    TestRange("1", "1");
    EXPECT_EQ(RunListPage(number, Rule()), kEndResponseSignal);
    EXPECT_EQ(Body(), kNotLoggedInAlert);
  }
  EXPECT_TRUE(web_.Requests().empty());
}

}  // namespace
}  // namespace brisvane::testing
