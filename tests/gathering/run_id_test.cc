// ID-range gathering: the test page writes title, description and address
// per id of a range; the run page stores one id per request, chains itself
// to the next and records the range in its rule when it completes.
#include <gtest/gtest.h>

#include "tests/gathering/run_fixture.h"

namespace brisvane::testing {
namespace {

class IdGatheringTest : public GatheringRunTest {
 protected:
  IdGatheringTest() { ExecSql(db_, "insert into gather_id_web (id, web) values (6, 'Id Site')"); }
  std::map<std::string, std::string> Rule() {
    return {{"web", "Id Site"},
            {"Url", "http://www.id.example/"},
            {"Gather_Url", web_.Url("/video/[id].html")},
            {"Charset", "utf-8"},
            {"Error_Html", "Video Not Found"},
            {"Title_Start", "<h1 class=title>"},
            {"Title_End", "</h1>"},
            {"Content_Start", "<div class=desc>"},
            {"Content_End", "</div>"}};
  }
  void ServeVideo(int id, const std::string& title, const std::string& description) {
    web_.Page(
        "/video/" + std::to_string(id) + ".html",
        "<html><h1 class=title>" + title + "</h1><div class=desc>" + description + "</div></html>");
  }
  std::string VideoAddress(int id) {
    return web_.HostAndPort() + "/video/" + std::to_string(id) + ".html";
  }
  void StartRun(const std::string& first, const std::string& last) {
    NextRequest({{"ID", "6"}, {"ID_Start", first}, {"ID_End", last}});
  }
  Variant Db(const std::string& sql) { return QueryValue(db_, sql); }
};

TEST_F(IdGatheringTest, ARunFrom100To102MakesThreeRequestsAndRecordsItsRange) {
  for (int id = 100; id <= 102; ++id) {
    ServeVideo(id, "Video " + std::to_string(id), "About " + std::to_string(id));
  }
  StartRun("100", "102");
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_EQ(Body(),
            "正在采集第 100 页<br>还乘余 2 页等待处理..."
            "<Script Language='JavaScript'>function Next_Page(){window.opener=null;"
            "location.replace('gather_id_db_ok.asp?ID=6&ID_Start=101&DB_Num=1&ID_End=102');}"
            "setTimeout('Next_Page()',1000)</Script>");
  EXPECT_EQ(CStr(Db("select range from gather_id_web")), "");
  FollowAddress(ReplacedBy());
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_NE(Body().find("ID_Start=102&DB_Num=2&ID_End=102"), std::string::npos) << Body();
  FollowAddress(ReplacedBy());
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('采集完成！');location.replace('gather_id_db.asp?ID=6');"
            "</Script>正在采集第 102 页<br>还乘余 0 页等待处理...");

  EXPECT_EQ(CStr(Db("select range from gather_id_web where id=6")), "100 - 102");
  EXPECT_EQ(CLng(Db("select count(*) from db")), 3);
  EXPECT_EQ(CStr(Db("select title || '|' || content || '|' || url || '|' || source || '|' || "
                    "source_url || '|' || click from db where title='video 102'")),
            "video 102|about 102|" + VideoAddress(102) + "|Id Site|www.id.example/|0");
  EXPECT_TRUE(Db("select image from db where title='video 102'").IsNull());
  EXPECT_TRUE(dir_.LogLines().empty());
}

TEST_F(IdGatheringTest, ARunOfOneIdCompletesAtOnce) {
  ServeVideo(7, "Seven", "Lucky");
  for (const char* last : {"7", "07"}) {  // the end compares as a number
    SCOPED_TRACE(last);
    StartRun("7", last);
    ASSERT_EQ(RunIdPage(53, Rule()), 0);
    EXPECT_EQ(Body().find("Next_Page"), std::string::npos);
    EXPECT_EQ(CStr(Db("select range from gather_id_web")), std::string("7 - ") + last);
  }
  EXPECT_EQ(CLng(Db("select count(*) from db")), 1);
}

TEST_F(IdGatheringTest, ARangeThatStartsBeyondItsEndGathersNothing) {
  StartRun("9", "3");
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_EQ(Body(),
            "<Script>window.alert('采集完成！');location.replace('gather_id_db.asp?ID=6');"
            "</Script>");
  EXPECT_TRUE(web_.Requests().empty());
  EXPECT_EQ(CStr(Db("select range from gather_id_web")), "");
}

TEST_F(IdGatheringTest, AnIdThatCutsNoTitleKeepsTheStoredRecordAndSaysSo) {
  ServeVideo(8, "Stored", "Kept");
  StartRun("8", "9");
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  web_.Page("/video/8.html", "<html>changed layout</html>");
  StartRun("8", "9");
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_NE(Body().find("<br>第 8 页找不到相关数据<Script"), std::string::npos) << Body();
  EXPECT_EQ(CStr(Db("select title || '|' || content from db")), "stored|kept");
}

TEST_F(IdGatheringTest, IdsThatAreNoNumbersEndTheBlockWithoutChaining) {
  StartRun("abc", "9");
  ASSERT_EQ(RunIdPage(53, Rule()), 0);
  EXPECT_EQ(Body().find("Next_Page"), std::string::npos);
  const auto lines = dir_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\\admin\\gather_id_db_ok.asp, InitFunction1: "), std::string::npos);
}

TEST_F(IdGatheringTest, TheTestPageRunsOnlyWhenAskedAndWritesEachId) {
  ServeVideo(1, "First <Video>", "About one");
  ServeVideo(2, "Second", "");
  web_.Page("/video/3.html", "<h1 class=title>Third</h1>Video Not Found");
  web_.Page("/video/4.html", "<h1 class=title>Fourth</h1>video not found");
  NextRequest({{"ID_Start", "1"}, {"ID_End", "5"}});
  ASSERT_EQ(RunIdPage(43, Rule()), 0);
  EXPECT_EQ(Body(), "");
  EXPECT_TRUE(web_.Requests().empty());

  NextRequest({{"Action", "ok"}, {"ID_Start", "1"}, {"ID_End", "5"}});
  ASSERT_EQ(RunIdPage(43, Rule()), 0);
  const std::string base = "http://" + web_.HostAndPort() + "/video/";
  EXPECT_EQ(Body(),
            "<br>about one<br>" + base +
                "1.html<br><br>"  // markup inside: no title
                "second<br><br>" +
                base +
                "2.html<br><br>"  // an empty description
                "找不到相关数据<br>" +
                base +
                "3.html<br><br>"
                "fourth<br><br>" +
                base +
                "4.html<br><br>"  // the no-data text has exact case
                "<br><br>" +
                base + "5.html<br><br>");  // nothing fetched, nothing carried over
}

TEST_F(IdGatheringTest, WithoutDescriptionMarkersTheDescriptionIsTheTitle) {
  ServeVideo(1, "Only Title", "ignored");
  auto rule = Rule();
  rule["Content_Start"] = rule["Content_End"] = "";
  NextRequest({{"Action", "ok"}, {"ID_Start", "1"}, {"ID_End", "1"}});
  ASSERT_EQ(RunIdPage(43, rule), 0);
  EXPECT_EQ(Body().rfind("only title<br>only title<br>", 0), 0u) << Body();
}

}  // namespace
}  // namespace brisvane::testing
