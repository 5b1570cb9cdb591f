// The bounds that make every gathering page end: ids and page numbers
// counted exactly in 64 bits (refused beyond), and the script time-out
// kept at the pages' safe points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gathering/run_common.h"
#include "gathering/run_numbers.h"
#include "platform/ado.h"
#include "runtime/global.h"
#include "tests/gathering/run_list_fixture.h"

namespace brisvane::testing {
namespace {

using gathering::ParseWhole;
using gathering::WholeKind;
using gathering::WholeText;

constexpr char k2To53[] = "9007199254740992";
constexpr char kMax[] = "9223372036854775807";  // 2^63 - 1

TEST(GatherCompleteTest, TheAlertReturnsToTheRunStartPageOfTheRule) {
  EXPECT_EQ(gathering::GatherCompleteAlert("gather_id_db.asp", "12"),
            "<Script>window.alert('采集完成！');"
            "location.replace('gather_id_db.asp?ID=12');</Script>");
}

TEST(WholeNumbersTest, NumericTextIsReadExactlyOrRefused) {
  const struct {
    const char* text;
    WholeKind kind;
    int64_t value;
  } cases[] = {
      {"9007199254740993", WholeKind::kWhole, 9007199254740993},  // 2^53 + 1: no double
      {kMax, WholeKind::kWhole, INT64_MAX},
      {"-9223372036854775807", WholeKind::kWhole, -INT64_MAX},
      {" +0070 ", WholeKind::kWhole, 70},
      {"1e3", WholeKind::kWhole, 1000},
      {"7.000", WholeKind::kWhole, 7},
      {"1200e-2", WholeKind::kWhole, 12},
      {"0e999999999999", WholeKind::kWhole, 0},
      {"9223372036854775808", WholeKind::kOutside, 0},  // 2^63
      {"1e20", WholeKind::kOutside, 0},
      {"1e400", WholeKind::kOutside, 0},
      {"1.5", WholeKind::kOutside, 0},
      {"1e-1", WholeKind::kOutside, 0},
      {"", WholeKind::kNotNumber, 0},
      {"abc", WholeKind::kNotNumber, 0},
      {"1e", WholeKind::kNotNumber, 0},
      {"&H10", WholeKind::kNotNumber, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int64_t value = 0;
    EXPECT_EQ(ParseWhole(c.text, &value), c.kind);
    if (c.kind == WholeKind::kWhole) {
      EXPECT_EQ(value, c.value);
    }
  }
  EXPECT_EQ(WholeText(gathering::WideWhole{INT64_MAX} * 10), "92233720368547758070");
  EXPECT_EQ(WholeText(gathering::WideWhole{-INT64_MAX} - INT64_MAX), "-18446744073709551614");
  EXPECT_EQ(WholeText(0), "0");
}

class GatheringBoundsTest : public ListGatheringTest {
 protected:
  GatheringBoundsTest() {
    ExecSql(db_, "insert into gather_id_web (id, web) values (6, 'Id Site')");
    // A page that would loop for ever still ends: the fetch count stands
    // for its clock.
    server_->time_out = [this] { return web_.Requests().size() > 20; };
  }
  std::map<std::string, std::string> IdRule() {
    return {{"web", "Id Site"},
            {"Url", "http://www.id.example/"},
            {"Gather_Url", web_.Url("/video/[id].html")},
            {"Charset", "utf-8"},
            {"Error_Html", "Video Not Found"},
            {"Title_Start", "<h1>"},
            {"Title_End", "</h1>"}};
  }
  // The page of one id; its title names the id unless one is given.
  void ServeVideo(const std::string& id, const std::string& title = "") {
    web_.Page("/video/" + id + ".html", "<h1>" + (title.empty() ? "Video " + id : title) + "</h1>");
  }
  ListRule StepOne() {
    ListRule rule = Rule();
    rule["Next_Page"] = "1";
    return rule;
  }
  std::vector<std::string> Videos(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    for (const std::string& id : ids) out.push_back("/video/" + id + ".html");
    return out;
  }
  std::vector<std::string> ListPages(const std::vector<std::string>& pages) {
    std::vector<std::string> out;
    for (const std::string& p : pages) out.push_back("/list?q=%C0%B6%B3%C8%D6%DB&p=" + p);
    return out;
  }
  // Follows a run's chain from its first request to its end; the bodies.
  std::vector<std::string> FollowRun(
      int page_class, const std::vector<std::pair<std::string, std::string>>& start) {
    std::vector<std::string> bodies;
    NextRequest(start);
    for (int i = 0; i < 10; ++i) {
      const int32_t number =
          page_class == 53 ? RunIdPage(53, IdRule()) : RunListPage(54, StepOne());
      EXPECT_EQ(number, 0);
      bodies.push_back(Body());
      if (Body().find("Next_Page") == std::string::npos) break;
      FollowAddress(ReplacedBy());
    }
    return bodies;
  }
  std::string Db(const std::string& sql) { return CStr(QueryValue(db_, sql)); }
};

TEST_F(GatheringBoundsTest, TheIdTestPageFetchesEachLargeIdOnceAndEnds) {
  const struct {
    std::string first, last;
    std::vector<std::string> ids;
  } cases[] = {
      {k2To53, "9007199254740994", {k2To53, "9007199254740993", "9007199254740994"}},
      {"1000000000000000000", "1000000000000000000", {"1000000000000000000"}},
      {"9223372036854775806", kMax, {"9223372036854775806", kMax}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    for (const std::string& id : c.ids) ServeVideo(id);
    web_.ClearRequests();
    NextRequest({{"Action", "ok"}, {"ID_Start", c.first}, {"ID_End", c.last}});
    ASSERT_EQ(RunIdPage(43, IdRule()), 0);
    EXPECT_EQ(web_.Requests(), Videos(c.ids));
    EXPECT_NE(Body().find("video " + c.ids.back() + "<br>"), std::string::npos) << Body();
  }
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GatheringBoundsTest, AnIdRunChainsWithTheExactNextIdAndRecordsItsRange) {
  for (const char* id : {k2To53, "9007199254740993", "9223372036854775806", kMax}) ServeVideo(id);
  auto bodies = FollowRun(53, {{"ID", "6"}, {"ID_Start", k2To53}, {"ID_End", "9007199254740993"}});
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[0].find("ID_Start=9007199254740993&DB_Num=1&ID_End=9007199254740993"),
            std::string::npos)
      << bodies[0];
  EXPECT_EQ(Db("select range from gather_id_web"), "9007199254740992 - 9007199254740993");

  bodies = FollowRun(53, {{"ID", "6"}, {"ID_Start", "9223372036854775806"}, {"ID_End", kMax}});
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[1].find("采集完成！"), std::string::npos);
  EXPECT_EQ(Db("select range from gather_id_web"), "9223372036854775806 - 9223372036854775807");
  EXPECT_EQ(web_.Requests(), Videos({k2To53, "9007199254740993", "9223372036854775806", kMax}));
  EXPECT_EQ(Db("select count(*) from db"), "4");
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GatheringBoundsTest, ListPagesCountLargePageNumbersExactly) {
  ServeList({});
  TestRange(k2To53, "9007199254740994");
  ASSERT_EQ(RunListPage(37, StepOne()), 0);
  EXPECT_EQ(ListRequests(), ListPages({k2To53, "9007199254740993", "9007199254740994"}));

  web_.ClearRequests();
  ListRule rule = Rule();  // ten results a page: the product is exact too
  TestRange("999999999999999999", "1000000000000000000");
  ASSERT_EQ(RunListPage(37, rule), 0);
  EXPECT_EQ(ListRequests(), ListPages({"9999999999999999990", "10000000000000000000"}));

  web_.ClearRequests();
  const auto bodies =
      FollowRun(54, {{"ID", "5"}, {"Page_Start", "9223372036854775806"}, {"Page_End", kMax}});
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_NE(bodies[0].find("还乘余 1 页等待处理..."), std::string::npos) << bodies[0];
  EXPECT_NE(bodies[0].find("&Page_Start=9223372036854775807&Page_End=9223372036854775807"),
            std::string::npos)
      << bodies[0];
  EXPECT_NE(bodies[1].find("采集完成！"), std::string::npos);
  EXPECT_EQ(ListRequests(), ListPages({"9223372036854775806", kMax}));
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(GatheringBoundsTest, EndsOutsideTheExactRangeAreRefusedBeforeAnyFetch) {
  ServeList({});
  const char* const refused[] = {"1e20", "9223372036854775808", "1.5"};
  const struct {
    int page;
    const char *start, *end, *label;
    std::string answer;
  } pages[] = {
      {43, "ID_Start", "ID_End", "gather_id_web_verify.asp", ""},
      {53, "ID_Start", "ID_End", "gather_id_db_ok.asp",
       "<Script>window.alert('采集完成！');location.replace('gather_id_db.asp?ID=6');</Script>"},
      {37, "Page_Start", "Page_End", "gather_list_web_verify.asp", ""},
      {54, "Page_Start", "Page_End", "gather_list_db_ok.asp",
       "<Script>window.alert('采集完成！');location.replace('gather_list_db.asp?ID=6');"
       "</Script>"},
  };
  size_t logged = 0;
  for (const auto& p : pages) {
    for (const char* value : refused) {
      for (bool at_start : {true, false}) {
        SCOPED_TRACE(std::string(p.label) + " " + value + (at_start ? " start" : " end"));
        NextRequest({{"ID", "6"},
                     {"Action", "ok"},
                     {p.start, at_start ? value : "1"},
                     {p.end, at_start ? "1" : value}});
        const bool id_page = p.page == 43 || p.page == 53;
        ASSERT_EQ(id_page ? RunIdPage(p.page, IdRule()) : RunListPage(p.page, Rule()), 0);
        EXPECT_EQ(Body(), p.answer);
        const auto lines = dir_.LogLines();
        ASSERT_EQ(lines.size(), ++logged);
        EXPECT_NE(lines.back().find(std::string("\\admin\\") + p.label + ", InitFunction1: " +
                                    (at_start ? p.start : p.end) + " is not a whole number"),
                  std::string::npos)
            << lines.back();
      }
    }
  }
  NextRequest({{"ID", "6"}, {"ID_Start", "5"}, {"ID_End", "5"}, {"DB_Num", "1e19"}});
  ASSERT_EQ(RunIdPage(53, IdRule()), 0);
  EXPECT_EQ(dir_.LogLines().size(), ++logged);
  EXPECT_TRUE(web_.Requests().empty());
  EXPECT_EQ(Db("select range from gather_id_web"), "");
}

TEST_F(GatheringBoundsTest, ATimedOutTestPageEndsBeforeItsNextFetchWithWhatItWrote) {
  for (int id = 1; id <= 5; ++id) ServeVideo(std::to_string(id));
  server_->time_out = [this] { return web_.Requests().size() >= 2; };
  NextRequest({{"Action", "ok"}, {"ID_Start", "1"}, {"ID_End", "100000000"}});
  EXPECT_EQ(RunIdPage(43, IdRule()), kEndResponseSignal);
  EXPECT_EQ(web_.Requests(), Videos({"1", "2"}));
  const std::string base = "http://" + web_.HostAndPort() + "/video/";
  EXPECT_EQ(Body(), "video 1<br>video 1<br>" + base + "1.html<br><br>video 2<br>video 2<br>" +
                        base + "2.html<br><br>");
  EXPECT_TRUE(host_.response->ended);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  // The page asked for 999999 seconds; the host's maximum holds.
  EXPECT_NE(lines[0].find("    \\admin\\gather_id_web_verify.asp, InitFunction1: "
                          "Script timed out after 600 seconds"),
            std::string::npos)
      << lines[0];
}

TEST_F(GatheringBoundsTest, ATimedOutRunEndsBetweenTwoItemsWithoutChaining) {
  server_->max_script_timeout = 2;
  std::vector<Item> items;
  for (int i = 1; i <= 4; ++i) {
    items.push_back(
        {"", "http://v.example/" + std::to_string(i) + ".html", "T" + std::to_string(i), "C"});
  }
  ServeList({{"10", items}});
  // The page's items share one transaction, so only the page's own
  // connection sees them before the page ends.
  server_->time_out = [] {
    auto page = std::dynamic_pointer_cast<Page>(global::LastPageObject());
    auto conn = ObjectAs<ado::Connection>(page->Prop("conn"));
    return CLng(conn->Execute("select count(*) as n from db")->Value("n")) == 2;
  };
  NextRequest({{"ID", "5"}, {"Page_Start", "1"}, {"Page_End", "3"}});
  EXPECT_EQ(RunListPage(54, Rule()), kEndResponseSignal);
  EXPECT_EQ(Db("select group_concat(title, ',') from db"), "t1,t2");
  EXPECT_EQ(Body(), "正在采集第 1 页<br>还乘余 2 页等待处理...");
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_list_db_ok.asp, InitFunction1: Script timed out after "
                          "2 seconds"),
            std::string::npos)
      << lines[0];
}

TEST_F(GatheringBoundsTest, ControlBytesOfARemoteTitleAreNotStored) {
  ServeVideo("3", std::string("Nul\0Title\x01\x1f\x7f end", 16));
  NextRequest({{"ID", "6"}, {"ID_Start", "3"}, {"ID_End", "3"}});
  ASSERT_EQ(RunIdPage(53, IdRule()), 0);
  EXPECT_EQ(Db("select hex(title) from db"), "6E756C7469746C657F20656E64");  // "nultitle\x7f end"
}

}  // namespace
}  // namespace brisvane::testing
